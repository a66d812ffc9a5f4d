// Whatever the fields hold goes into the page as typed: markup stays markup, quotes stay
// quotes, long texts stay whole, and a character windows-1251 lacks becomes a numeric
// reference in place of being dropped or replaced.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"
#include "tests/reliability/shared_cases.h"

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

class FieldTexts : public testing::TestWithParam<UnusualFields> {};

TEST_P(FieldTexts, GoIntoThePageAsTheFormatSays)
{
    RealFilesRun r;
    r.setFields(GetParam().fields);
    writeFile(r.window.source, FourPassSource);

    r.go();

    EXPECT_EQ(r.prompts(), std::vector<std::string>{});
    const std::string page = readFile(r.window.output);
    EXPECT_TRUE(sameBytes(page, model::pageFile(GetParam().fields, FourPassSource)));
    for (const std::string& fragment : GetParam().pageHolds) EXPECT_NE(page.find(fragment), std::string::npos) << fragment;
}

INSTANTIATE_TEST_SUITE_P(Unusual, FieldTexts, testing::ValuesIn(unusualFields()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldTexts, LineBreaksInAFieldPassIntoThePage)
{
    model::Fields fields;
    fields.author = "line\r\nbreak\rand\nmore";
    RealFilesRun r;
    r.setFields(fields);
    writeFile(r.window.source, FourPassSource);

    r.go();

    EXPECT_TRUE(sameBytes(readFile(r.window.output), model::pageFile(fields, FourPassSource)));
}

}  // namespace
}  // namespace quire::reliability

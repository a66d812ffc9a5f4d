// The count of CR LF pairs the countdown starts from, and of the empty lines among them.
#include "core/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace quire {
namespace {

struct BreaksCase {
    const char* name;
    std::string text;
    std::int64_t total;
    std::int64_t emptyLines;
};

void PrintTo(const BreaksCase& c, std::ostream* out) { *out << c.name; }

class LineBreaksTest : public ::testing::TestWithParam<BreaksCase> {};

TEST_P(LineBreaksTest, CountsPairsAndEmptyLines)
{
    const LineBreakCount count = countLineBreaks(GetParam().text);
    EXPECT_EQ(count.total, GetParam().total);
    EXPECT_EQ(count.emptyLines, GetParam().emptyLines);
}

const BreaksCase BreaksCases[] = {
    {"Empty", "", 0, 0},
    {"NoBreak", "One.", 0, 0},
    {"WorkedExample", "One.\r\n\r\nTwo.", 2, 1},
    {"EmptyFirstLine", "\r\nOne.", 1, 1},
    {"OnlyEmptyLines", "\r\n\r\n\r\n", 3, 3},
    {"EndsWithBreak", "One.\r\nTwo.\r\n", 2, 0},
    {"LoneLfAndLoneCr", "A\nB\rC", 0, 0},
    {"LfBeforeCr", "\n\r", 0, 0},
    {"LfRightAtTheStart", "\nA\r\n", 1, 0},
    {"CrBeforeThePair", "\r\r\nA", 1, 0},
    {"PairAfterLoneLf", "A\r\n\n\r\n", 2, 0},
    {"LineOfALoneCr", "A\r\n\r\r\n", 2, 0},
    {"NulBytesAreText", std::string("\0\r\n\0", 4), 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, LineBreaksTest, ::testing::ValuesIn(BreaksCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire

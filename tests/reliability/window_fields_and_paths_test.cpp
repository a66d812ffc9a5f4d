// Through the real window: what the text boxes and the font list hold reaches the page as the
// format says, and the paths in Text2 and Text3 are read and written exactly as they stand
// there, byte for byte where a name is no UTF-8. A source handed over on the command line
// gets its page beside it, whatever its name's bytes.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/shared_cases.h"
#include "tests/reliability/window_run.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

class WindowFieldTexts : public testing::TestWithParam<UnusualFields> {};

TEST_P(WindowFieldTexts, ReachThePageAsTheFormatSays)
{
    WindowRun w;
    writeFile(w.folder / "input.txt", FourPassSource);
    w.fillIn(GetParam().fields);

    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts(), std::vector<std::string>{});
    const std::string page = readFile(w.folder / "output.html");
    EXPECT_TRUE(sameBytes(page, model::pageFile(GetParam().fields, FourPassSource)));
    for (const std::string& fragment : GetParam().pageHolds) EXPECT_NE(page.find(fragment), std::string::npos) << fragment;
}

INSTANTIATE_TEST_SUITE_P(Window, WindowFieldTexts, testing::ValuesIn(unusualFields()),
                         [](const auto& info) { return std::string(info.param.name); });

class WindowPathNames : public testing::TestWithParam<UnusualPath> {};

TEST_P(WindowPathNames, AreReadWrittenAsTyped)
{
    const UnusualPath& c = GetParam();
    WindowRun w;
    const std::string folder = c.folder.empty() ? w.folder.path() : w.folder / c.folder;
    if (!c.folder.empty()) {
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    }
    writeFile(folder + "/" + c.source, FourPassSource);
    // As the program writes a path into its boxes (from its command line, the dialog, a drop):
    // a name that is no UTF-8 cannot be typed.
    w.form->Text2->setTextUtf8(folder + "/" + c.source);
    w.form->Text3->setTextUtf8(folder + "/" + c.page);

    WindowRun::click(w.form->Command1);
    w.scripted.messageBox.answers = {button_code::Yes};
    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts(), std::vector<std::string>{"Файл " + folder + "/" + c.page + " уже существует!\r\nЗаменить его?"});
    EXPECT_TRUE(sameBytes(readFile(folder + "/" + c.page), model::pageFile({}, FourPassSource)));
    EXPECT_EQ(entriesIn(folder).size(), 2u) << testing::PrintToString(entriesIn(folder));
}

INSTANTIATE_TEST_SUITE_P(Window, WindowPathNames, testing::ValuesIn(unusualPaths()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowHandedOverFile, NamedInBytesThatAreNoUtf8IsConverted)
{
    WindowRun w;
    const std::string source = w.folder / "bad\xFF\xFEname.txt";
    writeFile(source, FourPassSource);
    w.form->openSourceFile(source);

    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts(), std::vector<std::string>{});
    EXPECT_TRUE(sameBytes(readFile(w.folder / "bad\xFF\xFEname.html"), model::pageFile({}, FourPassSource)));
    EXPECT_TRUE(w.idle());
}

}  // namespace
}  // namespace quire::reliability

// Pages of many megabytes, which the run sends to their file piece by piece while it builds
// them: every way of writing a page gives it whole and byte for byte, a run stopped, closed
// or killed after part of it went out leaves nothing, and a page that cannot be written is
// told before the countdown shows a number.
#include "platform/immediate_program_end.h"
#include "tests/reliability/child_run.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"
#include "tests/reliability/small_disk.h"
#include "tests/support/file_size_limit.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

namespace quire::reliability {
namespace {

constexpr int Lines = 40'000;
constexpr const char* Yesterday = "<html>yesterday</html>\r\n";

/// Four megabytes in forty thousand paragraphs, Cyrillic and Latin, blank lines among them:
/// a page several times the run's buffer.
const std::string& bigSource()
{
    static const std::string source = [] {
        std::string text;
        for (int line = 0; line < Lines; ++line) {
            if (line % 9 == 4) text += "\r\n";
            else text += "Строка " + std::to_string(line) + " of the long book, " + std::string(60, 'a' + line % 26) + "\r\n";
        }
        return text + "Конец.";
    }();
    return source;
}

enum class Shelf { NewPage, ReplacedPage, HardLinks, ReadOnlyFolder };
struct BigPage {
    const char* name;
    Shelf shelf;
};
void PrintTo(const BigPage& c, std::ostream* out) { *out << c.name; }

class BigPages : public testing::TestWithParam<BigPage> {};

// The rename, the new name and the copy in place (built beside the page, or outside a folder
// that takes no new file) each give the page whole.
TEST_P(BigPages, AreWrittenWholeAndNothingElseStays)
{
    const Shelf shelf = GetParam().shelf;
    // A folder refuses root nothing: the read-only one is written as nobody.
    const bool asNobody = shelf == Shelf::ReadOnlyFolder;
    if (asNobody && ::geteuid() != 0) GTEST_SKIP() << "needs root, to run as nobody";
    test_support::TempFolder folder;
    ::chmod(folder.path().c_str(), 0755);
    const std::string shelfPath = folder / "shelf";
    ASSERT_EQ(::mkdir(shelfPath.c_str(), 0755), 0);
    writeFile(folder / "input.txt", bigSource());
    const std::string page = shelfPath + "/page.html";
    std::vector<std::string> names{"page.html"};
    if (shelf != Shelf::NewPage) writeFile(page, Yesterday, 0666);
    if (shelf == Shelf::HardLinks) {
        ASSERT_EQ(::link(page.c_str(), (shelfPath + "/other.html").c_str()), 0);
        names.insert(names.begin(), "other.html");
    }
    if (shelf == Shelf::ReadOnlyFolder) ::chmod(shelfPath.c_str(), 0555);

    const ChildEnd end = runInChild([&] { return goOnce(folder / "input.txt", page, {button_code::Yes}); },
                                    asNobody ? std::optional<uid_t>(nobodyUser()) : std::nullopt);

    ASSERT_TRUE(end.exited) << testing::PrintToString(end);
    const std::vector<std::string> question{"Файл " + page + " уже существует!\r\nЗаменить его?"};
    EXPECT_EQ(end.prompts, shelf == Shelf::NewPage ? std::vector<std::string>{} : question);
    for (const std::string& name : names)
        EXPECT_TRUE(sameBytes(readFile(shelfPath + "/" + name), model::pageFile({}, bigSource()))) << name;
    EXPECT_EQ(entriesIn(shelfPath), names) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(BeyondBuffer, BigPages,
                         testing::Values(BigPage{"NewPage", Shelf::NewPage}, BigPage{"ReplacedPage", Shelf::ReplacedPage},
                                         BigPage{"HardLinks", Shelf::HardLinks},
                                         BigPage{"ReadOnlyFolder", Shelf::ReadOnlyFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SourceShape {
    const char* name;
    std::string source;
};
void PrintTo(const SourceShape& c, std::ostream* out) { *out << c.name; }

const std::string LongText = std::string(3u << 20, 'w') + " конец";

class BigPageShapes : public testing::TestWithParam<SourceShape> {};

// Texts longer than the buffer go to the file past it; the page is the same.
TEST_P(BigPageShapes, GiveThePageByteForByte)
{
    RealFilesRun r;
    writeFile(r.window.source, GetParam().source);

    r.go();

    EXPECT_EQ(r.prompts(), std::vector<std::string>{});
    EXPECT_TRUE(sameBytes(readFile(r.window.output), model::pageFile({}, GetParam().source)));
    EXPECT_TRUE(r.idle());
}

INSTANTIATE_TEST_SUITE_P(BeyondBuffer, BigPageShapes,
                         testing::Values(SourceShape{"ShortParagraphs", bigSource()},
                                         SourceShape{"LongParagraphAmongShort", "Первый.\r\n" + LongText + "\r\nПоследний."},
                                         SourceShape{"LongLastSegment", "Первый.\r\n\r\n" + LongText},
                                         SourceShape{"OneLongLine", LongText},
                                         SourceShape{"EndingWithALineEnd", bigSource() + "\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MidStreamEnd {
    const char* name;
    bool oldPage;  ///< yesterday's page is there and the question is answered Yes
};
void PrintTo(const MidStreamEnd& c, std::ostream* out) { *out << c.name; }

// Three quarters of the page have gone to its file when the run is broken off.
constexpr int LatePass = Lines * 3 / 4;

struct BigRun : RealFilesRun {
    explicit BigRun(bool oldPage)
    {
        writeFile(window.source, bigSource());
        if (oldPage) writeFile(window.output, Yesterday);
        scripted.messageBox.answers = {button_code::Yes};
    }
    /// What the folder may hold once the run is broken off: the source, and the old page if any.
    testing::AssertionResult pageAsItWas(bool oldPage) const
    {
        const std::vector<std::string> left = oldPage ? std::vector<std::string>{"input.txt", "output.html"}
                                                      : std::vector<std::string>{"input.txt"};
        if (entriesIn(folder.path()) != left)
            return testing::AssertionFailure() << "the folder holds " << testing::PrintToString(entriesIn(folder.path()));
        return oldPage ? sameBytes(readFile(window.output), Yesterday) : testing::AssertionSuccess();
    }
};

class MidStreamEnds : public testing::TestWithParam<MidStreamEnd> {};

TEST_P(MidStreamEnds, StopLeavesThePageAsItWas)
{
    BigRun r(GetParam().oldPage);
    r.scripted.eventPump.onPump = [&](int pump) {
        if (pump == LatePass) r.run.Command3_Click();
    };

    r.go();

    EXPECT_EQ(r.prompts().back(), "Конвертация прервана!");
    EXPECT_EQ(r.scripted.eventPump.count, LatePass);
    EXPECT_TRUE(r.pageAsItWas(GetParam().oldPage));
    EXPECT_TRUE(r.idle());
}

// The close guard's Yes ends the program inside the pass, with the real End.
TEST_P(MidStreamEnds, CloseGuardsEndLeavesThePageAsItWas)
{
    BigRun r(GetParam().oldPage);
    ImmediateProgramEnd realEnd;
    WindowRun run(r.window, r.scripted.toolkit({.programEnd = &realEnd, .textFiles = &r.files}));
    bool cancel = false;
    r.scripted.eventPump.onPump = [&](int pump) {
        if (pump != LatePass) return;
        r.scripted.messageBox.answers.push_back(button_code::Yes);
        run.Form_Unload(cancel);
    };

    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(run.Command1_Click(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(r.pageAsItWas(GetParam().oldPage));
}

INSTANTIATE_TEST_SUITE_P(MidPage, MidStreamEnds,
                         testing::Values(MidStreamEnd{"OverAnOldPage", true}, MidStreamEnd{"OfANewPage", false}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Refusal { SmallTmpfs, FileSizeLimit, ReadOnlyFolder };
struct Unwritable {
    const char* name;
    Refusal refusal;
};
void PrintTo(const Unwritable& c, std::ostream* out) { *out << c.name; }

class UnwritablePages : public testing::TestWithParam<Unwritable> {};

// The whole page's room is taken when the page is opened, before the first countdown
// caption: the user hears at once, with the message a failed write gives, and nothing of the
// page is written.
TEST_P(UnwritablePages, AreToldFirstAndTheOldPageKept)
{
    const Refusal refusal = GetParam().refusal;
    if (refusal == Refusal::ReadOnlyFolder && ::geteuid() != 0) GTEST_SKIP() << "needs root, to run as nobody";
    test_support::TempFolder folder;
    ::chmod(folder.path().c_str(), 0755);
    const std::string shelf = folder / "shelf";
    ASSERT_EQ(::mkdir(shelf.c_str(), 0755), 0);
    std::optional<SmallDisk> disk;
    if (refusal == Refusal::SmallTmpfs) {
        disk.emplace(shelf, 64 * 1024);
        if (!disk->mounted()) GTEST_SKIP() << "no tmpfs here (" << disk->whyNot() << ")";
    }
    writeFile(folder / "input.txt", bigSource());
    const std::string page = shelf + "/page.html";
    // A folder that takes no new file refuses a new page; the others keep yesterday's.
    const bool oldPage = refusal != Refusal::ReadOnlyFolder;
    if (oldPage) writeFile(page, Yesterday);
    if (refusal == Refusal::ReadOnlyFolder) ::chmod(shelf.c_str(), 0555);

    const ChildEnd end = runInChild(
        [&] {
            std::optional<test_support::FileSizeLimit> limit;
            if (refusal == Refusal::FileSizeLimit) limit.emplace(64 * 1024);
            ScriptedToolkit scripted;
            PosixTextFiles files;
            ScriptedRunWindow window;
            window.source = folder / "input.txt";
            window.output = page;
            scripted.messageBox.answers = {button_code::Yes};
            std::vector<std::string> seen;
            scripted.messageBox.onShow = [&](const ScriptedMessageBox::Call& call) {
                if (call.style != message_style::WarningOk) return;
                seen = {call.prompt, "captions " + std::to_string(window.captions.size()),
                        "pumps " + std::to_string(scripted.eventPump.count), "status " + window.status};
            };
            WindowRun(window, scripted.toolkit({.textFiles = &files})).Command1_Click();
            return seen;
        },
        refusal == Refusal::ReadOnlyFolder ? std::optional<uid_t>(nobodyUser()) : std::nullopt);

    ASSERT_TRUE(end.exited) << testing::PrintToString(end);
    const int error = refusal == Refusal::ReadOnlyFolder ? error_number::PermissionDenied : error_number::DiskFull;
    EXPECT_EQ(end.prompts, (std::vector<std::string>{failureMessage(error), "captions 0", "pumps 0", "status "}));
    EXPECT_EQ(entriesIn(shelf), oldPage ? std::vector<std::string>{"page.html"} : std::vector<std::string>{});
    if (oldPage) {
        EXPECT_TRUE(sameBytes(readFile(page), Yesterday));
    }
}

INSTANTIATE_TEST_SUITE_P(First, UnwritablePages,
                         testing::Values(Unwritable{"FullDisk", Refusal::SmallTmpfs},
                                         Unwritable{"FileSizeLimit", Refusal::FileSizeLimit},
                                         Unwritable{"RefusingFolder", Refusal::ReadOnlyFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability

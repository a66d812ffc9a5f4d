// GO, Stop and the close guard as the user meets them: captions, messages, what lands on disk.
#include "core/window_run.h"

#include "platform/posix/posix_text_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/line_end_cases.h"
#include "tests/support/scripted_run.h"
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <gmock/gmock.h>

#include <set>

namespace quire {
namespace {

using ::testing::ElementsAre;
using test_support::ScriptedRunTest;
using test_support::TempFolder;

// These strings are plain ASCII, so they read the same in the UTF-8 of this file and in the page's
// windows-1251.
const std::string Indent = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
const std::string OverwriteQuestion = "Файл /books/output.html уже существует!\r\nЗаменить его?";

// The body block of a written page: line 9 from the indent on, up to "</font></p>".
std::string bodyOf(const std::string& page)
{
    // The tag has to match the size and face among the fixture's fields to the byte, because the
    // body is found by searching for it. The page must hold it.
    const std::string open = "<font size='3' face='Verdana'>";
    const auto from = page.find(open) + open.size();
    // The cut ends at the first closing pair of tags in the page and is counted from the end of
    // the opening tag. The line breaks between paragraphs stay in the result, so the expected
    // texts below spell them out as "\r\n<br>".
    return page.substr(from, page.find("</font></p>") - from);
}

class ConversionRunTest : public ScriptedRunTest {};

TEST_F(ConversionRunTest, CaptionCountsDownEveryParagraphThenShowsTheName)
{
    std::vector<std::int64_t> linesLeftAtPump;
    // The pump runs at the top of a pass, before LinesLeft goes down, and the caption is set
    // after. The same pass is therefore seen here with one more than its caption: 3, 2, 1 against
    // "0 - 2", "0 - 1", "0 - 0".
    kit.eventPump.onPump = [&](int) {
        linesLeftAtPump.push_back(run.state().LinesLeft);
        EXPECT_FALSE(run.state().Stopped);
        EXPECT_TRUE(window.stopEnabled);
        EXPECT_TRUE(window.locked);
        EXPECT_EQ(window.status, "Ожидайте...");
    };
    // Two line ends added to the idle count of 1 make three passes. The middle line is empty, so
    // its break lies right at the scan position and the pass appends nothing, yet it still counts
    // down.
    go("A\r\n\r\nB");

    EXPECT_THAT(linesLeftAtPump, ElementsAre(3, 2, 1));
    EXPECT_THAT(window.captions, ElementsAre("0 - 2", "0 - 1", "0 - 0", "Quire™"));
    EXPECT_EQ(bodyOf(page()), Indent + "A\r\n<br>" + Indent + "B");
    EXPECT_EQ(window.status, "Готово...");
    EXPECT_EQ(kit.beeper.count, 1);
    EXPECT_TRUE(kit.messageBox.calls.empty());
    EXPECT_THAT(window.events, ElementsAre("lock", "unlock"));
    EXPECT_FALSE(window.stopEnabled);
    EXPECT_TRUE(run.state().Stopped);
    // One is the idle value, and the next run adds its line ends to it.
    EXPECT_EQ(run.state().LinesLeft, 1);
    EXPECT_TRUE(run.state().SourceText.empty());
    EXPECT_TRUE(run.state().PageHtml.empty());
}

TEST_F(ConversionRunTest, SourceWithoutLineBreakIsOnePass)
{
    // With no line end the first search already finds nothing, so the only pass writes the tail
    // and the loop ends.
    go("Only one line.");

    EXPECT_EQ(kit.eventPump.count, 1);
    EXPECT_THAT(window.captions, ElementsAre("0 - 0", "Quire™"));
    EXPECT_EQ(bodyOf(page()), Indent + "Only one line.");
}

// A line ends at LF, with or without a CR right before it; a lone CR stays in the text.
// Each source gives the page of its CR LF twin, and the countdown counts every line end.
class LineEndTest : public ScriptedRunTest, public ::testing::WithParamInterface<test_support::LineEndCase> {};

/// The source with a CR put before every LF that has none: the line ends the run always took.
std::string crLfTwin(const std::string& source)
{
    std::string twin;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // The test for i == 0 comes first, as a source that begins with LF has no byte before it
        // to look at. For example "\nA\r\nB" becomes "\r\nA\r\nB": the second LF already has its
        // CR and gets no other.
        if (source[i] == '\n' && (i == 0 || source[i - 1] != '\r')) twin += '\r';
        twin += source[i];
    }
    return twin;
}

TEST_P(LineEndTest, ParagraphPerLineCountsEnds)
{
    const test_support::LineEndCase& c = GetParam();
    go(c.source);

    EXPECT_EQ(page(), test_support::lineEndPage(c));
    std::vector<std::string> captions;
    // The passes are the line ends plus one, and a caption shows what is left after its pass, so
    // the list runs from passes - 1 down to 0. Three passes give "0 - 2", "0 - 1", "0 - 0".
    for (std::int64_t left = c.passes - 1; left >= 0; --left) captions.push_back("0 - " + std::to_string(left));
    captions.push_back("Quire™");
    EXPECT_EQ(window.captions, captions);
    EXPECT_EQ(kit.eventPump.count, c.passes);

    // The first page is copied before the second run replaces it. The local name hides the
    // fixture's method, hence this-> in the calls. The page now exists, so the second run asks and
    // needs a Yes.
    const std::string page = this->page();
    kit.messageBox.answers = {button_code::Yes};
    go(crLfTwin(c.source));
    EXPECT_EQ(this->page(), page);
}

INSTANTIATE_TEST_SUITE_P(Sources, LineEndTest, ::testing::ValuesIn(test_support::lineEndCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One press of Stop and what must follow from it: whether the new page replaces the old one, and
// the captions up to the program's name.
struct StopCase {
    const char* name;
    int pass;          ///< the pass in whose event pump Stop is pressed
    bool pageWritten;  ///< only a stop in the last pass still writes the page
    std::vector<std::string> captions;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopTest : public ScriptedRunTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, StopTakesEffectAtTheNextPass)
{
    const std::string oldPage = "the page of an earlier run";
    kit.textFiles.files[window.output] = oldPage;
    kit.messageBox.answers = {button_code::Yes};
    // The run looks at Stopped before it pumps, so a press inside the pump lets that pass finish
    // and ends the run at the top of the next one. The last pass has no next one, so its page is
    // written although the message of the interruption is shown as well.
    kit.eventPump.onPump = [&](int pass) {
        if (pass == GetParam().pass) run.Command3_Click();
    };
    go("A\r\nB\r\nC");

    EXPECT_THAT(prompts(), ElementsAre(OverwriteQuestion, "Конвертация прервана!"));
    EXPECT_EQ(kit.messageBox.calls.back().style, message_style::WarningOk);
    EXPECT_EQ(kit.messageBox.calls.back().title, "Warning!");
    EXPECT_EQ(window.captions, GetParam().captions);
    if (GetParam().pageWritten)
        EXPECT_EQ(bodyOf(page()), Indent + "A\r\n<br>" + Indent + "B\r\n<br>" + Indent + "C");
    else
        EXPECT_EQ(page(), oldPage);
    EXPECT_EQ(window.status, "Готово...");
    EXPECT_EQ(kit.beeper.count, 1);
    EXPECT_TRUE(run.state().Stopped);
    EXPECT_EQ(run.state().LinesLeft, 1);
    EXPECT_FALSE(window.locked);
}

// Pressed in pass 2 of 3, Stop still lets "0 - 1" appear, and "0 - 0" is missing because the third
// pass returns before its countdown.
INSTANTIATE_TEST_SUITE_P(Passes, StopTest,
                         ::testing::Values(StopCase{"FirstPass", 1, false, {"0 - 2", "Quire™"}},
                                           StopCase{"SecondPass", 2, false, {"0 - 2", "0 - 1", "Quire™"}},
                                           StopCase{"LastPass", 3, true, {"0 - 2", "0 - 1", "0 - 0", "Quire™"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConversionRunTest, CloseGuardYesEndsTheProgramWithoutAPage)
{
    // The close comes from inside the second pass's pump, which is where the window's events reach
    // a run under way.
    kit.eventPump.onPump = [&](int pass) {
        if (pass != 2) return;
        kit.messageBox.answers = {button_code::Yes};
        bool cancel = false;
        run.Form_Unload(cancel);
    };
    kit.textFiles.files[window.source] = "A\r\nB\r\nC";
    // convert catches only RuntimeError and bad_alloc, so ProgramEnded passes through it, and
    // neither the listener's finish nor the return to idle is reached. That is why the page has to
    // be discarded before the program's end is called, and why no beep is heard.
    EXPECT_THROW(run.Command1_Click(), ProgramEnded);

    EXPECT_EQ(kit.programEnd.count, 1);
    ASSERT_EQ(kit.messageBox.calls.size(), 1u);
    EXPECT_EQ(kit.messageBox.calls[0].prompt, "Конвертация не завершена!\r\nОстановить и выйти?");
    EXPECT_EQ(kit.messageBox.calls[0].style, message_style::WarningYesNo);
    EXPECT_EQ(kit.messageBox.calls[0].title, "Warning!");
    EXPECT_EQ(kit.eventPump.count, 2);
    EXPECT_FALSE(pageWritten());
    // The page in the making is dropped before the End, which leaves no room to do it after.
    EXPECT_EQ(kit.textFiles.log.back(), "discard 1");
    EXPECT_EQ(kit.beeper.count, 0);
}

TEST_F(ConversionRunTest, CloseGuardNoKeepsTheWindowAndTheRunGoesOn)
{
    // Declared outside the callback so that the guard's answer can still be read once the run is
    // over.
    bool cancel = false;
    kit.eventPump.onPump = [&](int pass) {
        if (pass != 1) return;
        kit.messageBox.answers = {button_code::No};
        run.Form_Unload(cancel);
    };
    go("A\r\nB\r\nC");

    EXPECT_TRUE(cancel);
    EXPECT_EQ(kit.programEnd.count, 0);
    // All three passes are pumped: a No leaves Stopped alone.
    EXPECT_EQ(kit.eventPump.count, 3);
    EXPECT_EQ(bodyOf(page()), Indent + "A\r\n<br>" + Indent + "B\r\n<br>" + Indent + "C");
    EXPECT_EQ(window.status, "Готово...");
}

TEST_F(ConversionRunTest, CloseWhileIdleAsksNothing)
{
    bool cancel = false;
    run.Form_Unload(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(kit.messageBox.calls.empty());
}

TEST_F(ConversionRunTest, OverwriteAnsweredNoLeavesThePageAndEndsTheRun)
{
    kit.textFiles.files[window.output] = "old page";
    kit.messageBox.answers = {button_code::No};
    go("A\r\nB");

    ASSERT_EQ(kit.messageBox.calls.size(), 1u);
    EXPECT_EQ(kit.messageBox.calls[0].prompt, OverwriteQuestion);
    EXPECT_EQ(kit.messageBox.calls[0].style, message_style::WarningYesNo);
    EXPECT_EQ(kit.messageBox.calls[0].title, "Warning!");
    EXPECT_EQ(kit.messageBox.calls[0].answer, button_code::No);
    EXPECT_EQ(page(), "old page");
    EXPECT_EQ(window.status, "Готово...");
    // Declining is an ordinary end of the run, unlike a failure: the name returns to the caption
    // and the beeper sounds, but no countdown was shown.
    EXPECT_THAT(window.captions, ElementsAre("Quire™"));
    EXPECT_EQ(kit.beeper.count, 1);
    // Reading the source goes through pumpWhile, which is not counted here. The counted pumps
    // belong to the passes, and the question comes before them.
    EXPECT_EQ(kit.eventPump.count, 0);
    // The run clears Stopped only after the question is answered, so a declined run leaves it as
    // it was.
    EXPECT_TRUE(run.state().Stopped);
    EXPECT_EQ(run.state().LinesLeft, 1);
    EXPECT_FALSE(window.locked);
}

TEST_F(ConversionRunTest, OverwriteQuestionThroughALinkNamesFileItReplacesAsWell)
{
    kit.textFiles.files[window.output] = "old page";
    // The page's path stays the first name in the question, and the link's target is added only
    // when there is one.
    kit.textFiles.links[window.output] = "/shelf/book.html";
    kit.messageBox.answers = {button_code::No};
    go("A\r\nB");

    EXPECT_THAT(prompts(), ElementsAre(OverwriteQuestion + "\r\nЭто ссылка: будет заменён файл /shelf/book.html"));
    EXPECT_EQ(page(), "old page");
}

TEST_F(ConversionRunTest, MissingSourceIsReportedWithItsPath)
{
    // The button is pressed directly, since go would first put a source in place.
    run.Command1_Click();

    EXPECT_THAT(prompts(), ElementsAre("Файл не найден!\r\n/books/input.txt"));
    EXPECT_EQ(kit.messageBox.calls[0].style, message_style::WarningOk);
    EXPECT_EQ(kit.messageBox.calls[0].title, "Warning!");
    EXPECT_FALSE(pageWritten());
    EXPECT_THAT(window.events, ElementsAre("lock", "unlock"));
    EXPECT_TRUE(run.state().Stopped);
    EXPECT_EQ(run.state().LinesLeft, 1);
    EXPECT_EQ(kit.beeper.count, 0);
    EXPECT_TRUE(window.captions.empty());

    // A failed run must leave the close guard nothing to ask about, so the count of messages stays
    // at the one already shown.
    bool cancel = false;
    run.Form_Unload(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(kit.messageBox.calls.size(), 1u);
}

// A page that cannot be written is told before the countdown begins; the window is idle
// again: the next run counts from the right number and a close asks nothing.
TEST_F(ConversionRunTest, MissingFolderIsReportedBeforeTheCountdownThenIdle)
{
    // The source reads well and no page exists at that path, so the failure comes from opening a
    // new output, after the line ends were added to LinesLeft but before the listener is told of a
    // start.
    window.output = "/nowhere/output.html";
    go("A\r\nB");

    EXPECT_THAT(prompts(), ElementsAre("Путь не найден Error 76"));
    EXPECT_EQ(kit.messageBox.calls[0].style, message_style::WarningOk);
    EXPECT_NE(window.status, "Ожидайте...");
    EXPECT_THAT(window.captions, ElementsAre());
    EXPECT_EQ(kit.beeper.count, 0);
    EXPECT_TRUE(run.state().Stopped);
    EXPECT_EQ(run.state().LinesLeft, 1);
    EXPECT_FALSE(window.locked);
    EXPECT_FALSE(window.stopEnabled);
    bool cancel = false;
    run.Form_Unload(cancel);
    EXPECT_FALSE(cancel);

    // The failed run had raised LinesLeft from 1 to 2. Were it not set back to 1, this run would
    // begin at 3 and its first caption would be "0 - 2" instead of "0 - 1".
    window.output = "/books/output.html";
    window.captions.clear();
    go("A\r\nB");
    EXPECT_THAT(window.captions, ElementsAre("0 - 1", "0 - 0", "Quire™"));
    EXPECT_TRUE(pageWritten());
}

// The disk's room for the whole page is taken before the countdown: a page that does not fit
// is told at once, and the old page stays.
TEST_F(ConversionRunTest, AFullDiskIsReportedBeforeTheCountdownOldPageKept)
{
    kit.textFiles.files[window.output] = "old page";
    // The source has four bytes, so it is the page's header and tags that need more than this
    // room. The room is asked for right after the output is opened.
    kit.textFiles.diskSpace = 100;
    kit.messageBox.answers = {button_code::Yes};
    go("A\r\nB");

    EXPECT_THAT(prompts(), ElementsAre(OverwriteQuestion, "Диск заполнен Error 61"));
    EXPECT_EQ(page(), "old page");
    EXPECT_THAT(window.captions, ElementsAre());
    // The opened output is discarded, not closed, and so the old page is left in place.
    EXPECT_EQ(kit.textFiles.log.back(), "discard 1");
    EXPECT_TRUE(run.state().Stopped);
    EXPECT_FALSE(window.locked);
}

TEST_F(ConversionRunTest, TwoRunsInARowEachCountFromTheStart)
{
    // One Yes is enough: the first run finds no page and asks nothing, so the answer waits for the
    // second.
    kit.messageBox.answers = {button_code::Yes};
    go("A\r\nB\r\nC");
    go("A\r\nB\r\nC");

    EXPECT_THAT(window.captions, ElementsAre("0 - 2", "0 - 1", "0 - 0", "Quire™", "0 - 2", "0 - 1", "0 - 0", "Quire™"));
    EXPECT_EQ(kit.beeper.count, 2);
}

// The page written over its source would lose the book: the run refuses before it asks.
TEST_F(ConversionRunTest, OutputThatIsTheSourceIsRefusedWithoutAQuestion)
{
    const struct {
        const char* name;
        std::string output;
    } cases[] = {{"the same path", "/books/input.txt"}, {"a link to the source", "/books/link.html"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit.messageBox.calls.clear();
        // The scripted files take this entry as a link, so the page's path differs from the
        // source's and only its target gives it away.
        kit.textFiles.links["/books/link.html"] = "/books/input.txt";
        window.output = c.output;
        // A question, if one were asked, would get a Yes and lead on to the write. The single
        // message and the whole source below show that the comparison of the two files comes
        // first.
        kit.messageBox.answers = {button_code::Yes};
        go("One.\r\nTwo.");

        EXPECT_THAT(prompts(), ElementsAre("Страница не может заменить свой исходный файл!\r\n/books/input.txt"));
        EXPECT_EQ(kit.textFiles.files[window.source], "One.\r\nTwo.");
        EXPECT_TRUE(run.state().Stopped);
        EXPECT_EQ(run.state().LinesLeft, 1);
    }
}

// No page was there to ask about: one that another program makes while the page is built
// is nobody's to replace, so the run keeps it and says so.
TEST_F(ConversionRunTest, APageMadeAfterTheCheckIsKeptAndTheRunFails)
{
    // The file turns up between the check for an existing page and the opening. As nobody agreed
    // to a replacement, the run opens the page as a new file, which fails with error 58 when the
    // name is taken.
    kit.textFiles.appearing[window.output] = "their page";
    go("One.");

    EXPECT_THAT(prompts(), ElementsAre("Файл уже существует Error 58"));
    EXPECT_EQ(kit.textFiles.files[window.output], "their page");
    EXPECT_TRUE(run.state().Stopped);
}

// Real files show what the scripted ones cannot: a page written over its own source, the
// temporary file of a failed write, an empty file read from disk.
class ConversionRunOnDiskTest : public ScriptedRunTest {
protected:
    // The base class has made the window by now, and the folder member exists before this body
    // runs, so both paths can be pointed into it.
    ConversionRunOnDiskTest()
    {
        window.source = folder / "input.txt";
        window.output = folder / "output.html";
    }
    // Runs on real files, whereas go uses the scripted ones. Both report to the same window and
    // message box.
    void goOnDisk() { diskRun.Command1_Click(); }

    TempFolder folder;
    // Declared before diskRun, which keeps a reference to it: members are made in this order and
    // destroyed in reverse.
    PosixTextFiles files;
    WindowRun diskRun{window, kit.toolkit({.textFiles = &files})};
};

TEST_F(ConversionRunOnDiskTest, OutputThatIsTheSourceIsRefusedSourceKept)
{
    folder.write("input.txt", "One.\r\nTwo.");
    // The soft link's target is relative and is resolved from the link's own folder. The hard link
    // is a second name for the same file, which no comparison of paths could reveal.
    ASSERT_EQ(::symlink("input.txt", (folder / "soft.html").c_str()), 0);
    ASSERT_EQ(::link((folder / "input.txt").c_str(), (folder / "hard.html").c_str()), 0);
    for (const std::string& output : {window.source, folder / "./input.txt", folder / "soft.html", folder / "hard.html"}) {
        SCOPED_TRACE(output);
        kit.messageBox.calls.clear();
        window.output = output;
        kit.messageBox.answers = {button_code::Yes};
        goOnDisk();

        EXPECT_THAT(prompts(), ElementsAre("Страница не может заменить свой исходный файл!\r\n" + window.source));
        EXPECT_EQ(folder.read("input.txt"), "One.\r\nTwo.");
        // The listing is exact, so a temporary file left by the refused run would show up here.
        EXPECT_EQ(folder.names(), (std::set<std::string>{"hard.html", "input.txt", "soft.html"}));
    }
}

TEST_F(ConversionRunOnDiskTest, WriteFailingPartWayKeepsOldPageLeavesNoTempFile)
{
    folder.write("input.txt", std::string(4000, 'x'));
    folder.write("output.html", "old page");
    kit.messageBox.answers = {button_code::Yes};
    {
        // The page is longer than its source of 4000 bytes and cannot fit into 1000. The braces
        // end the limit before the folder is examined.
        const test_support::FileSizeLimit nearlyFullDisk(1000);
        goOnDisk();
    }
    EXPECT_THAT(prompts(), ElementsAre("Файл " + window.output + " уже существует!\r\nЗаменить его?",
                                       "Диск заполнен Error 61"));
    EXPECT_EQ(folder.read("output.html"), "old page");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"input.txt", "output.html"}));
}

TEST_F(ConversionRunOnDiskTest, EmptySourceGivesHeaderIndentAndTail)
{
    folder.write("input.txt", "");
    goOnDisk();
    EXPECT_THAT(window.captions, ElementsAre("0 - 0", "Quire™"));
    EXPECT_TRUE(prompts().empty());

    // From here the scripted files serve as the measure: the same empty text goes through them,
    // and the page on disk must equal theirs.
    window.source = "/books/input.txt";
    window.output = "/books/output.html";
    go("");
    EXPECT_EQ(folder.read("output.html"), page()) << "an empty file reads as the empty text";
    // An empty source still takes one pass, whose tail holds an indent with no text after it.
    EXPECT_EQ(bodyOf(page()), Indent);
}

TEST_F(ConversionRunOnDiskTest, HiddenPageCountsAsExisting)
{
    // On the platform a leading dot hides a file from ordinary listings. The check must find it
    // all the same, or the run would meet it only when opening the page.
    window.output = folder / ".page.html";
    folder.write(".page.html", "old page");
    folder.write("input.txt", "A");
    kit.messageBox.answers = {button_code::No};
    goOnDisk();

    EXPECT_EQ(prompts().size(), 1u);
    EXPECT_EQ(folder.read(".page.html"), "old page");
}

// The same Russian text saved as UTF-8 (with or without a byte-order mark) or as
// windows-1251 gives the same page.
TEST_F(ConversionRunTest, Utf8AndWindows1251SourcesGiveTheSamePage)
{
    const std::string text = "Мороз и солнце; день чудесный!\r\nЕщё ты дремлешь, друг прелестный —";
    go(toAnsi(text));
    const std::string fromAnsi = page();
    // The first run found no page, so only the two that follow ask and use up these answers.
    kit.messageBox.answers = {button_code::Yes, button_code::Yes};
    go(text);
    const std::string fromUtf8 = page();
    // The three bytes are the UTF-8 byte-order mark. They must not reach the page, or it would
    // differ from the other two.
    go("\xEF\xBB\xBF" + text);

    // The page is written in windows-1251 whatever the source was, so the expected text is
    // converted too. The indent and tags are ASCII and come through unchanged.
    EXPECT_EQ(bodyOf(fromAnsi), toAnsi(Indent + "Мороз и солнце; день чудесный!\r\n<br>" + Indent +
                                       "Ещё ты дремлешь, друг прелестный —"));
    EXPECT_EQ(fromUtf8, fromAnsi);
    EXPECT_EQ(page(), fromAnsi);
}

}  // namespace
}  // namespace quire

// The run's messages on a terminal: one line each in the window's words after the program's
// name and the source, and the overwrite question answered by --force alone, its No stated.
#include "cli/terminal_message_box.h"

#include "core/conversion_run.h"
#include "tests/support/memory_terminal.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace quire::cli {
namespace {

using test_support::MemoryTerminal;

// One message and the exact bytes expected for it, the closing line end included. Both
// parameterized suites below take their cases in this form.
struct LineCase {
    // Also the suffix of the generated test's name, so it has to be unique within its list and
    // made of characters GoogleTest accepts there.
    const char* name;
    std::string source, prompt, line;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in LineCase's namespace. A
// failed case is then shown by its name.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class MessageLines : public testing::TestWithParam<LineCase> {};

TEST_P(MessageLines, HoldWindowsWordsOnOneLine)
{
    // The names are left at their empty default, so a path inside the prompt is unknown to
    // messageLine. That is why UnknownNameWithControls expects the whole message in one pair of
    // quotes.
    EXPECT_EQ(messageLine(GetParam().source, GetParam().prompt), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, MessageLines,
    testing::Values(LineCase{"MissingSourceNamedOnce", "книги/a.txt", "Файл не найден!\r\nкниги/a.txt",
                             "quire-press: книги/a.txt: Файл не найден!\n"},
                    LineCase{"OtherFailure", "a.txt", "Диск заполнен Error 61", "quire-press: a.txt: Диск заполнен Error 61\n"},
                    LineCase{"LinesJoined", "-", "Файл p.html уже существует!\r\nЗаменить его?",
                             "quire-press: -: Файл p.html уже существует! Заменить его?\n"},
                    LineCase{"AnotherPathStays", "a.txt", "Файл не найден!\r\nb.txt",
                             "quire-press: a.txt: Файл не найден! b.txt\n"},
                    LineCase{"UnknownNameWithControls", "a.txt", "Файл a\033[2K.html",
                             "quire-press: a.txt: $'Файл a\\033[2K.html'\n"}),
    [](const auto& info) { return std::string(info.param.name); });

/// A failure of a source whose name makes the line that long, around the terminal line's buffer.
LineCase lineOfLength(const char* name, std::size_t length)
{
    // The text around the source takes 50 bytes in UTF-8, where each Cyrillic letter takes two.
    // With a PIPE_BUF of 4096 the source gets 4046 letters. The length must be at least 50, or the
    // unsigned subtraction wraps.
    const std::string around = "quire-press: : Диск заполнен Error 61\n";
    const std::string source(length - around.size(), 'a');
    return {name, source, "Диск заполнен Error 61", "quire-press: " + source + ": Диск заполнен Error 61\n"};
}

// A fixture of its own keeps the two lists apart: a shared one would run each case through both
// functions, and they treat control characters differently.
class MemorylessLines : public testing::TestWithParam<LineCase> {};

TEST_P(MemorylessLines, HoldWindowsWordsOnOneLine)
{
    MemoryTerminal caught;
    writeMessageLine(caught.terminal, GetParam().source, GetParam().prompt);
    EXPECT_EQ(caught.written(), GetParam().line);
}

// In ControlsInTheSource, ESC and BEL become one "?" each, and so does the two-byte C1 character
// C2 9B: three marks for four bytes. The long cases end exactly at PIPE_BUF, one byte past it, and
// 17 bytes into a fourth stretch, where bytes lost or repeated at a boundary would show.
INSTANTIATE_TEST_SUITE_P(
    Terminal, MemorylessLines,
    testing::Values(LineCase{"MissingSourceNamedOnce", "книги/a.txt", "Файл не найден!\r\nкниги/a.txt",
                             "quire-press: книги/a.txt: Файл не найден!\n"},
                    LineCase{"OtherFailure", "a.txt", "Диск заполнен Error 61", "quire-press: a.txt: Диск заполнен Error 61\n"},
                    LineCase{"AnotherPathStays", "a.txt", "Файл не найден!\r\nb.txt",
                             "quire-press: a.txt: Файл не найден! b.txt\n"},
                    LineCase{"ControlsInTheSource", "a\033]0;x\a\xC2\x9B.txt", "Недостаточно памяти Error 7",
                             "quire-press: a?]0;x??.txt: Недостаточно памяти Error 7\n"},
                    lineOfLength("FillsTheBuffer", PIPE_BUF), lineOfLength("OneByteOver", PIPE_BUF + 1),
                    lineOfLength("SeveralBuffers", 3 * PIPE_BUF + 17)),
    [](const auto& info) { return std::string(info.param.name); });

// Both boxes write to one terminal, so the expected text also fixes the order of the lines.
TEST(TerminalMessageBox, AnswersTheOverwriteQuestionNoAndSaysSoUnlessForced)
{
    MemoryTerminal caught;
    TerminalMessageBox careful(caught.terminal, "a.txt", {}, false);
    TerminalMessageBox forced(caught.terminal, "b.txt", {}, true);
    const std::string question = std::string("Файл a.html") + run_text::PageExists;
    const std::string throughALink = question + run_text::LinkedPage + "/books/real.html";

    EXPECT_EQ(careful.show(question, message_style::WarningYesNo, run_text::Title), button_code::No);
    EXPECT_EQ(careful.show(throughALink, message_style::WarningYesNo, run_text::Title), button_code::No);
    // A Yes writes nothing, which is why four calls leave three lines.
    EXPECT_EQ(forced.show(question, message_style::WarningYesNo, run_text::Title), button_code::Yes);
    // Forcing affects the overwrite question alone: this message is still written and answered Ok.
    EXPECT_EQ(forced.show(run_text::Interrupted, message_style::WarningOk, run_text::Title), button_code::Ok);

    EXPECT_EQ(caught.written(),
              "quire-press: a.txt: Файл a.html уже существует: не заменён (заменить: --force)\n"
              "quire-press: a.txt: Файл a.html уже существует: не заменён (заменить: --force); это ссылка, --force "
              "заменит файл /books/real.html\n"
              "quire-press: b.txt: Конвертация прервана!\n");
}

}  // namespace
}  // namespace quire::cli

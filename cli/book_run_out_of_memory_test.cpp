// A book that finds too little memory fails alone, in the window's words, even when no more
// is to be had: telling of it, wherever in the book the memory ran out, asks for none, or the
// lack would leave the book's thread and end the whole batch.
#include "cli/batch_progress.h"
#include "cli/book_run.h"
#include "core/design_fields.h"
#include "tests/support/memory_running_out.h"
#include "tests/support/memory_terminal.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <string>

namespace quire::cli {
namespace {

using test_support::MemoryRunningOut;
using test_support::MemoryTerminal;
using test_support::TempFolder;

struct Shortage {
    const char* name;
    std::size_t (*spendingSize)(std::size_t sourceBytes);  ///< the allocation that finds no memory
};
void PrintTo(const Shortage& c, std::ostream* out) { *out << c.name; }

class BooksShortOfMemory : public testing::TestWithParam<Shortage> {};

TEST_P(BooksShortOfMemory, FailAloneInTheWindowsWords)
{
    TempFolder folder;
    // Short lines, so that the page is longer than its source and its buffer the larger.
    std::string text;
    while (text.size() < (512u << 10)) text += "Строка.\r\n";
    const std::string source = folder.write("book.txt", text);
    ConvertOptions options;
    options.fields = designFieldTexts();
    options.sources = {source};
    BatchProgress progress(options.sources, 1);
    MemoryTerminal errors;

    RunEnd end = RunEnd::Written;
    bool escaped = false;
    {
        const MemoryRunningOut shortage(GetParam().spendingSize(text.size()));
        try {
            end = convertBook(options, Language::English, source, errors.terminal, progress.slot(0), false).value();
        } catch (const std::bad_alloc&) {
            escaped = true;
        }
    }

    EXPECT_FALSE(escaped) << "the lack of memory left the book";
    EXPECT_EQ(end, RunEnd::Failed);
    EXPECT_EQ(errors.written(), "quire-press: " + source + ": Недостаточно памяти Error 7\n");
    EXPECT_EQ(folder.names(), std::set<std::string>{"book.txt"}) << "a page or a piece of one was left";
}

INSTANTIATE_TEST_SUITE_P(
    Batch, BooksShortOfMemory,
    testing::Values(Shortage{"BeforeItsRun", [](std::size_t) -> std::size_t { return 0; }},
                    // Held whole, in a room of its size and the string's end.
                    Shortage{"ForItsSource", [](std::size_t source) { return source + 1; }},
                    // The first room larger than the source's, once the page's file is open.
                    Shortage{"ForItsPage", [](std::size_t source) { return source + 2; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::cli

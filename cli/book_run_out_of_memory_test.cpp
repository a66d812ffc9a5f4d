// A book that finds too little memory fails alone, in the window's words, even when no more
// is to be had: telling of it, wherever in the book the memory ran out, asks for none, or the
// lack would leave the book's thread and end the whole batch. This program's own operator new
// stands in for a process whose address space is spent.
#include "cli/batch_progress.h"
#include "cli/book_run.h"
#include "core/design_fields.h"
#include "tests/support/temp_folder.h"

#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <set>
#include <string>

namespace {

// The first allocation of at least this many bytes spends the memory: it fails, and so does
// every one after it.
std::atomic<std::size_t> spendingSize{SIZE_MAX};
std::atomic<bool> spent{false};

}  // namespace

void* operator new(std::size_t size)
{
    if (size >= spendingSize) spent = true;
    if (!spent)
        if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Never inlined where the compiler would see free() meet a new expression's memory.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace quire::cli {
namespace {

using test_support::TempFolder;

/// Memory that runs out for good at the first allocation of at least that many bytes, while it lasts.
class MemoryRunningOut {
public:
    explicit MemoryRunningOut(std::size_t size) { spendingSize = size; }
    ~MemoryRunningOut()
    {
        spendingSize = SIZE_MAX;
        spent = false;
    }
    MemoryRunningOut(const MemoryRunningOut&) = delete;
    MemoryRunningOut& operator=(const MemoryRunningOut&) = delete;
};

/// Standard error in memory.
class CaughtErrors {
public:
    CaughtErrors() : fd_(::memfd_create("errors", MFD_CLOEXEC)) { EXPECT_GE(fd_, 0); }
    ~CaughtErrors() { ::close(fd_); }
    CaughtErrors(const CaughtErrors&) = delete;
    CaughtErrors& operator=(const CaughtErrors&) = delete;

    std::string text() const
    {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::pread(fd_, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }

private:
    int fd_;

public:
    Terminal terminal{fd_};
};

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
    CaughtErrors errors;

    RunEnd end = RunEnd::Written;
    bool escaped = false;
    {
        const MemoryRunningOut shortage(GetParam().spendingSize(text.size()));
        try {
            end = convertBook(options, source, errors.terminal, progress.slot(0));
        } catch (const std::bad_alloc&) {
            escaped = true;
        }
    }

    EXPECT_FALSE(escaped) << "the lack of memory left the book";
    EXPECT_EQ(end, RunEnd::Failed);
    EXPECT_EQ(errors.text(), "quire-press: " + source + ": Недостаточно памяти Error 7\n");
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

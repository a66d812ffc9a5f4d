#pragma once
// How far a batch has come, written by the books' threads as their runs go and read by the
// progress bar's thread: each thread has a slot of its own, on a cache line of its own.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quire::cli {

/// What the bar shows at one moment.
struct ProgressFigures {
    int booksDone = 0;
    int books = 0;
    std::int64_t bytesDone = 0;
    std::int64_t bytes = 0;
    std::string current;  ///< a book in progress; empty when none is
};

class BatchProgress {
public:
    /// One thread's book: which it is and how far its run has come through its paragraphs.
    struct alignas(64) Slot {
        std::atomic<int> book{-1};               ///< the book's index, -1 between books
        std::atomic<std::int64_t> position{0};   ///< paragraphs the run has passed
        std::atomic<std::int64_t> length{0};     ///< its paragraphs, once counted
    };

    /// The sources with their sizes on disk (standard input counts nothing), and slots for the threads.
    BatchProgress(const std::vector<std::string>& sources, int threads);
    /// A thread's slot.
    Slot& slot(int thread) { return slots_[static_cast<std::size_t>(thread)]; }
    /// The thread begins this book.
    void started(int thread, int book);
    /// The thread is done with its book, whatever came of it.
    void ended(int thread);
    /// The thread gives its book up, to be begun again: nothing of it is done.
    void putBack(int thread);
    /// The figures now.
    ProgressFigures figures() const;

private:
    const std::vector<std::string>& sources_;
    std::vector<std::int64_t> sizes_;
    std::int64_t bytes_ = 0;
    std::unique_ptr<Slot[]> slots_;
    int threads_;
    std::atomic<int> booksDone_{0};
    std::atomic<std::int64_t> bytesDone_{0};
};

}  // namespace quire::cli

#include "cli/batch.h"

#include "cli/available_processors.h"
#include "cli/book_run.h"
#include "cli/interrupt.h"
#include "cli/worker_census.h"
#include "cli/terminal_message_box.h"
#include "core/conversion_run.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace quire::cli {
namespace {

/// The books not yet begun, and those put back to begin again, shared by the threads at work.
/// A thread leaves only through here, so that a book put back always has a thread left for it.
class BookQueue {
public:
    explicit BookQueue(int books) : books_(books) {}

    /// One more thread takes books.
    void arrive()
    {
        const std::lock_guard lock(mutex_);
        ++working_;
    }
    /// A thread that was to take books does not.
    void leave()
    {
        const std::lock_guard lock(mutex_);
        --working_;
    }
    /// The thread's next book; nothing, and the thread has left, when none is left or an
    /// interrupt has come.
    std::optional<int> take()
    {
        const std::lock_guard lock(mutex_);
        if (!interrupted() && !putBack_.empty()) {
            const int book = putBack_.back();
            putBack_.pop_back();
            return book;
        }
        if (!interrupted() && next_ < books_) return next_++;
        --working_;
        return std::nullopt;
    }
    /// Hands the book to the threads still at work and leaves; false, and the thread stays,
    /// when it is the last.
    bool putBackAndLeave(int book)
    {
        const std::lock_guard lock(mutex_);
        if (working_ <= 1) return false;
        putBack_.push_back(book);
        --working_;
        return true;
    }
    /// True while another thread is at work beside this one.
    bool othersAtWork()
    {
        const std::lock_guard lock(mutex_);
        return working_ > 1;
    }

private:
    std::mutex mutex_;
    const int books_;
    int next_ = 0;
    int working_ = 0;
    std::vector<int> putBack_;
};

}  // namespace

int threadsFor(const ConvertOptions& options)
{
    const int wanted = options.jobs > 0 ? options.jobs : availableProcessors();
    return std::max(1, std::min(wanted, static_cast<int>(options.sources.size())));
}

BatchCounts convertBatch(const ConvertOptions& options, Language language, Terminal& terminal, BatchProgress& progress,
                         int threads)
{
    BookQueue queue(static_cast<int>(options.sources.size()));
    std::atomic<int> written{0}, skipped{0}, failed{0};

    const auto work = [&](int thread) {
        worker_census::joined();
        while (const std::optional<int> book = queue.take()) {
            const std::string& source = options.sources[static_cast<std::size_t>(*book)];
            progress.started(thread, *book);
            worker_census::takeUp(&source);
            std::optional<RunEnd> end =
                convertBook(options, language, source, terminal, progress.slot(thread), queue.othersAtWork());
            // Out of file descriptors with other books open: this thread leaves them to the
            // others, as a thread that could not start does, and its book begins again
            // there; the last thread left runs it alone, and what fails then is told.
            if (!end) {
                worker_census::takeUp(nullptr);
                progress.putBack(thread);
                if (queue.putBackAndLeave(*book)) break;
                progress.started(thread, *book);
                worker_census::takeUp(&source);
                end = convertBook(options, language, source, terminal, progress.slot(thread), false);
            }
            worker_census::takeUp(nullptr);
            progress.ended(thread);
            if (end == RunEnd::Written) ++written;
            // A page another program made meanwhile is kept, as a No would keep it.
            if (end == RunEnd::Declined || end == RunEnd::PageAppeared) ++skipped;
            if (end == RunEnd::Failed || end == RunEnd::Refused) ++failed;
        }
        worker_census::left();
    };
    // Every book goes to a thread of its own, so that this one stays free to end the batch
    // the moment an interrupt has left nothing but waits on sources. Where the system starts
    // no more threads (a process or memory limit), the books share the threads that did
    // start, down to this one.
    worker_census::reset();
    std::vector<std::thread> pool;
    try {
        for (int thread = 0; thread < threads; ++thread) {
            worker_census::joining();
            queue.arrive();
            try {
                pool.emplace_back(work, thread);
            } catch (...) {
                worker_census::left();
                queue.leave();  // the thread that did not start takes no book
                throw;
            }
        }
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    if (pool.empty()) {
        worker_census::joining();
        queue.arrive();
        work(0);
    }
    const std::vector<std::string> leftBehind = worker_census::waitForTheEnd();
    for (const std::string& source : leftBehind) terminal.writeLine(messageLine(source, run_text::Interrupted));
    for (std::thread& thread : pool) {
        if (leftBehind.empty())
            thread.join();
        else
            thread.detach();  // the process ends before it would go on
    }

    return BatchCounts{.written = written,
                       .skipped = skipped,
                       .failed = failed,
                       .interrupted = interrupted(),
                       .leftBehind = !leftBehind.empty()};
}

}  // namespace quire::cli

#include "cli/batch.h"

#include "cli/book_run.h"
#include "cli/interrupt.h"
#include "cli/worker_census.h"
#include "cli/terminal_message_box.h"
#include "core/conversion_run.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace quire::cli {

int threadsFor(const ConvertOptions& options)
{
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int wanted = options.jobs > 0 ? options.jobs : processors;
    return std::max(1, std::min(wanted, static_cast<int>(options.sources.size())));
}

BatchCounts convertBatch(const ConvertOptions& options, Terminal& terminal, BatchProgress& progress, int threads)
{
    std::atomic<int> nextBook{0};
    std::atomic<int> written{0}, skipped{0}, failed{0};
    const int books = static_cast<int>(options.sources.size());

    const auto work = [&](int thread) {
        worker_census::joined();
        for (int book = nextBook++; book < books && !interrupted(); book = nextBook++) {
            const std::string& source = options.sources[static_cast<std::size_t>(book)];
            progress.started(thread, book);
            worker_census::takeUp(&source);
            const RunEnd end = convertBook(options, source, terminal, progress.slot(thread));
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
            try {
                pool.emplace_back(work, thread);
            } catch (...) {
                worker_census::left();
                throw;
            }
        }
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    if (pool.empty()) {
        worker_census::joining();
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

#include "cli/batch.h"

#include "cli/book_run.h"
#include "cli/interrupt.h"

#include <algorithm>
#include <atomic>
#include <new>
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

BatchCounts convertBatch(const ConvertOptions& options, Language language, Terminal& terminal, BatchProgress& progress,
                         int threads)
{
    std::atomic<int> nextBook{0};
    std::atomic<int> written{0}, skipped{0}, failed{0};
    const int books = static_cast<int>(options.sources.size());

    const auto work = [&](int thread) {
        for (int book = nextBook++; book < books && !interrupted(); book = nextBook++) {
            progress.started(thread, book);
            const RunEnd end =
                convertBook(options, language, options.sources[static_cast<std::size_t>(book)], terminal, progress.slot(thread));
            progress.ended(thread);
            if (end == RunEnd::Written) ++written;
            // A page another program made meanwhile is kept, as a No would keep it.
            if (end == RunEnd::Declined || end == RunEnd::PageAppeared) ++skipped;
            if (end == RunEnd::Failed || end == RunEnd::Refused) ++failed;
        }
    };
    std::vector<std::jthread> pool;
    // Where the system starts no more threads (a process or memory limit), the books share
    // the threads that did start, down to this one.
    try {
        for (int thread = 1; thread < threads; ++thread) pool.emplace_back(work, thread);
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    work(0);
    pool.clear();

    return BatchCounts{.written = written, .skipped = skipped, .failed = failed, .interrupted = interrupted()};
}

}  // namespace quire::cli

/*
 * Keeps a batch's progress in atomics, so that figures() can be read while the books' threads
 * work, without a lock. A thread calls started(), then either ended(), which moves the book's
 * whole size into the totals, or putBack(), which adds nothing. figures() adds to those totals a
 * share of each book still in progress.
 */
#include "cli/batch_progress.h"

#include "cli/convert_options.h"

#include <sys/stat.h>

namespace quire::cli {
namespace {

std::int64_t sizeOnDisk(const std::string& path)
{
    struct stat info {};
    if (path == StandardStream || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return static_cast<std::int64_t>(info.st_size);
}

}  // namespace

// The sources are held by reference and must outlive this object; sizes_ keeps their order, so one
// book index serves both.
BatchProgress::BatchProgress(const std::vector<std::string>& sources, int threads)
    : sources_(sources), slots_(std::make_unique<Slot[]>(static_cast<std::size_t>(threads))), threads_(threads)
{
    for (const std::string& source : sources) {
        sizes_.push_back(sizeOnDisk(source));
        bytes_ += sizes_.back();
    }
}

void BatchProgress::started(int thread, int book)
{
    Slot& s = slot(thread);
    s.position.store(0, std::memory_order_relaxed);
    s.length.store(0, std::memory_order_relaxed);
    // Stored last, with release: a reader that acquires this index does not see the previous
    // book's position and length.
    s.book.store(book, std::memory_order_release);
}

void BatchProgress::ended(int thread)
{
    Slot& s = slot(thread);
    // The exchange empties the slot as it reads it, so a second call finds -1 and counts nothing
    // twice.
    const int book = s.book.exchange(-1, std::memory_order_acq_rel);
    if (book < 0) return;
    bytesDone_.fetch_add(sizes_[static_cast<std::size_t>(book)], std::memory_order_relaxed);
    booksDone_.fetch_add(1, std::memory_order_relaxed);
}

void BatchProgress::putBack(int thread)
{
    slot(thread).book.store(-1, std::memory_order_release);
}

ProgressFigures BatchProgress::figures() const
{
    ProgressFigures f;
    f.books = static_cast<int>(sources_.size());
    f.bytes = bytes_;
    f.booksDone = booksDone_.load(std::memory_order_relaxed);
    f.bytesDone = bytesDone_.load(std::memory_order_relaxed);
    for (int thread = 0; thread < threads_; ++thread) {
        const Slot& s = slots_[static_cast<std::size_t>(thread)];
        const int book = s.book.load(std::memory_order_acquire);
        if (book < 0) continue;
        if (f.current.empty()) f.current = sources_[static_cast<std::size_t>(book)];
        // The run counts paragraphs, not bytes of the file: count the file's bytes in the
        // share of the paragraphs the run has passed.
        const std::int64_t length = s.length.load(std::memory_order_relaxed);
        const std::int64_t position = s.position.load(std::memory_order_relaxed);
        // A book of 1000 bytes at paragraph 25 of 100 adds 250; a length still 0 adds nothing and
        // is never divided by.
        if (length > 0 && position > 0)
            f.bytesDone += static_cast<std::int64_t>(static_cast<double>(sizes_[static_cast<std::size_t>(book)]) *
                                                     static_cast<double>(std::min(position, length)) /
                                                     static_cast<double>(length));
    }
    return f;
}

}  // namespace quire::cli

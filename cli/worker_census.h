#pragma once
// Where a batch's workers stand, so that an interrupt ends the batch at once whatever each one
// waits on. A worker that waits on its source (a pipe held open, a hung network file system,
// /proc/kmsg) has begun no page and holds nothing that must be finished: the batch ends
// without it. One that builds or writes its page stops at its next paragraph, and the batch
// waits for that, so that no page is left half written.
#include <string>
#include <vector>

namespace quire::cli {

/// The workers of the one batch a process runs.
namespace worker_census {

/// A new batch of no workers.
void reset();
/// Counts one worker more; called before its thread starts, and undone by left() if it cannot.
void joining();
/// The calling thread is a worker from now until left().
void joined();
void left();
/// The calling worker takes up that book; nullptr when it is done with it.
void takeUp(const std::string* source);
/// Waits until every worker has left, or, once an interrupt has come, until those left all
/// wait on their sources. The sources of the workers left behind: none when all left.
std::vector<std::string> waitForTheEnd();

}  // namespace worker_census

/// Marks the calling worker's wait on its source as one the batch may end without. A worker
/// whose wait ends after the batch was ended without it never goes on.
class SourceWait {
public:
    SourceWait();
    ~SourceWait();
    SourceWait(const SourceWait&) = delete;
    SourceWait& operator=(const SourceWait&) = delete;
};

}  // namespace quire::cli

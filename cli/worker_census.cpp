/*
 * Keeps count of the batch's workers and of those blocked on their sources, and lets one thread
 * wait for the batch to end. A worker is counted by joining, listed by joined, and flagged while a
 * SourceWait lives. The shared state is touched under one mutex, and a change that may end the
 * batch is followed by a wake of the waiting thread.
 */
#include "cli/worker_census.h"

#include "cli/interrupt.h"

#include <condition_variable>
#include <list>
#include <mutex>

namespace quire::cli {
namespace {

struct Worker {
    const std::string* source = nullptr;
    bool waiting = false;
};

std::mutex guard;
int expected = 0;  ///< workers counted and not yet left
// A list, because self points into it and must stay valid while other workers come and go.
std::list<Worker> workers;
bool leftBehind = false;  ///< the batch ended without the workers that wait
thread_local Worker* self = nullptr;

// The caller holds guard. After an interrupt, three workers expected and two listed means no end
// yet: the third has still to show whether it waits.
bool ended()
{
    if (expected == 0) return true;
    if (!interrupted() || static_cast<int>(workers.size()) < expected) return false;
    for (const Worker& worker : workers)
        if (!worker.waiting) return false;
    return true;
}

}  // namespace

namespace worker_census {

void reset()
{
    const std::lock_guard lock(guard);
    expected = 0;
    workers.clear();
    leftBehind = false;
}

void joining()
{
    const std::lock_guard lock(guard);
    ++expected;
}

void joined()
{
    const std::lock_guard lock(guard);
    self = &workers.emplace_back();
}

void left()
{
    {
        const std::lock_guard lock(guard);
        // A thread that never joined has no entry; only the count goes down.
        if (self) workers.remove_if([](const Worker& worker) { return &worker == self; });
        self = nullptr;
        --expected;
    }
    wakeInterruptWait();
}

void takeUp(const std::string* source)
{
    const std::lock_guard lock(guard);
    if (self) self->source = source;
}

std::vector<std::string> waitForTheEnd()
{
    for (;;) {
        {
            const std::lock_guard lock(guard);
            if (ended()) {
                std::vector<std::string> sources;
                for (const Worker& worker : workers)
                    if (worker.source) sources.push_back(*worker.source);
                // Set under the same lock as the decision: a worker whose wait ends either clears
                // its flag first, and the batch goes on waiting, or finds this set and stops.
                leftBehind = expected > 0;
                return sources;
            }
        }
        waitForInterruptOrWake();
    }
}

}  // namespace worker_census

SourceWait::SourceWait()
{
    {
        const std::lock_guard lock(guard);
        if (self) self->waiting = true;
    }
    wakeInterruptWait();
}

SourceWait::~SourceWait()
{
    std::unique_lock lock(guard);
    if (self) self->waiting = false;
    // The process is ending without this worker, and what it would do next is not asked for.
    if (leftBehind && self) {
        std::condition_variable never;
        // Waiting releases guard, so the other threads can still take it; the false predicate
        // outlasts spurious wakeups.
        never.wait(lock, [] { return false; });
    }
}

}  // namespace quire::cli

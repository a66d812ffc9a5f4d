#include "cli/interrupt.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

namespace quire::cli {
namespace {

std::atomic<bool> caught{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

// A pipe that a signal handler may write to, so that a thread can sleep until a signal or a
// worker's news comes, whichever thread the signal lands on.
int wakeReadEnd = -1;
std::atomic<int> wakeWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

void openWakeUps()
{
    static std::once_flag opened;
    std::call_once(opened, [] {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
        wakeReadEnd = ends[0];
        wakeWriteEnd.store(ends[1]);
    });
}

void wake()
{
    // Only wakes: a full pipe already wakes the waiter, and the byte carries nothing.
    if (const int end = wakeWriteEnd.load(); end >= 0) [[maybe_unused]] const ssize_t sent = ::write(end, "", 1);
}

extern "C" void noteInterrupt(int)
{
    const int saved = errno;
    caught.store(true, std::memory_order_relaxed);
    wake();
    errno = saved;
}

}  // namespace

void catchInterrupts()
{
    openWakeUps();
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool interrupted()
{
    return caught.load(std::memory_order_relaxed);
}

void waitForInterruptOrWake()
{
    openWakeUps();
    pollfd ready{.fd = wakeReadEnd, .events = POLLIN, .revents = 0};
    // Without a pipe (no descriptor was left for it) the waiter looks again now and then.
    const int timeout = wakeReadEnd < 0 ? 10 : -1;
    while (::poll(&ready, 1, timeout) < 0 && errno == EINTR) {
    }
    char drained[64];
    while (::read(wakeReadEnd, drained, sizeof drained) > 0) {
    }
}

void wakeInterruptWait()
{
    openWakeUps();
    wake();
}

}  // namespace quire::cli

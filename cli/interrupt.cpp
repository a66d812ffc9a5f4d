/*
 * Turns SIGINT and SIGTERM into one process-wide flag, which the handler sets and interrupted()
 * polls; nothing here clears it.
 */
#include "cli/interrupt.h"

#include <atomic>
#include <csignal>

namespace quire::cli {
namespace {

std::atomic<bool> caught{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

extern "C" void noteInterrupt(int)
{
    // Relaxed order is enough, since no other data is published through the flag.
    caught.store(true, std::memory_order_relaxed);
}

}  // namespace

void catchInterrupts()
{
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool interrupted()
{
    return caught.load(std::memory_order_relaxed);
}

}  // namespace quire::cli

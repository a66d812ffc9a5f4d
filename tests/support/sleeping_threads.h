#pragma once
// What a process's threads sleep in: the kernel shows each thread's state, and the system
// call it is in with its arguments, in /proc, so a test knows when the program has come to a
// wait (a read of the input the test holds, its event loop), however long that takes.
#include <sys/syscall.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace quire::test_support {

struct SleepingCall {
    long number;                ///< SYS_read, SYS_poll, ...
    std::string firstArgument;  ///< as the kernel shows it: "0x0"
};

/// The system call the thread (a folder of /proc/PID/task) sleeps in; none while it runs, or
/// once it is gone. One that has just been handed what it waited for is still in its call but
/// no longer asleep.
inline std::optional<SleepingCall> sleepingCall(const std::filesystem::path& thread)
{
    std::ifstream call(thread / "syscall");
    SleepingCall found{-1, {}};
    if (!(call >> found.number >> found.firstArgument)) return std::nullopt;
    // The state follows the name, which is in brackets and may hold anything.
    std::ifstream stat(thread / "stat");
    const std::string line{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos || line.compare(nameEnd, 3, ") S") != 0) return std::nullopt;
    return found;
}

/// Whether a thread of the process sleeps in read() on descriptor 0.
inline bool asleepReadingStandardInput(std::int64_t process)
{
    std::error_code error;
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        const std::optional<SleepingCall> call = sleepingCall(task.path());
        if (call && call->number == SYS_read && call->firstArgument == "0x0") return true;
    }
    return false;
}

/// Whether the process's main thread sleeps in poll(), as a Qt program's does once its start
/// is over and its event loop waits for events.
inline bool asleepInItsEventLoop(std::int64_t process)
{
    const std::string main = "/proc/" + std::to_string(process) + "/task/" + std::to_string(process);
    const std::optional<SleepingCall> call = sleepingCall(main);
    if (!call) return false;
#ifdef SYS_poll
    if (call->number == SYS_poll) return true;
#endif
    return call->number == SYS_ppoll;
}

}  // namespace quire::test_support

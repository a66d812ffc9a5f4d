#pragma once
// Whether a process waits in a read of its standard input: the kernel shows each thread's
// state, and the system call it is in with its arguments, in /proc, so a test that holds the
// input knows when the program has come to it, however long that takes.
#include <sys/syscall.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quire::test_support {

/// Whether a thread of the process sleeps in read() on descriptor 0; one that has just been
/// handed bytes is still in its read but no longer asleep.
inline bool asleepReadingStandardInput(std::int64_t process)
{
    std::error_code error;
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream call(task.path() / "syscall");
        long number = -1;
        std::string descriptor;
        if (!(call >> number >> descriptor) || number != SYS_read || descriptor != "0x0") continue;
        // The state follows the name, which is in brackets and may hold anything.
        std::ifstream stat(task.path() / "stat");
        const std::string line{std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>()};
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd != std::string::npos && line.compare(nameEnd, 3, ") S") == 0) return true;
    }
    return false;
}

}  // namespace quire::test_support

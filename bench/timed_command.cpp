/*
 * Spawns a command with its output and errors discarded, waits for it and returns its wall-clock
 * time and peak memory.
 */
#include "bench/timed_command.h"

#include "bench/stopwatch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace quire::bench {

CommandFigures runTimed(const std::vector<std::string>& arguments)
{
    // posix_spawnp wants writable strings, so argv points into this copy, which must stay
    // unchanged until the spawn.
    std::vector<std::string> args = arguments;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const Stopwatch stopwatch;
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number, so the message is built from that and not from errno.
    if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(spawned));

    int status = 0;
    struct rusage usage {};
    // A signal can cut the wait short with EINTR while the child still runs, so only other errors
    // give up.
    while (::wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR) throw std::runtime_error("cannot wait for " + arguments[0]);
    CommandFigures figures;
    figures.seconds = stopwatch.seconds();
    // Linux gives ru_maxrss in kB.
    figures.peakBytes = static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments[0] + " failed");
    return figures;
}

}  // namespace quire::bench

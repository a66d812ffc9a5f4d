/*
 * Forks a child, runs the body there and carries its strings back through a pipe, each ended by a
 * NUL. The parent reads to the end of the pipe, reaps the child, and turns its wait status and the
 * bytes into a ChildEnd. Reserved exit codes tell a failed change of user or a thrown exception
 * from a normal end.
 */
#include "tests/reliability/child_run.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

namespace quire::reliability {
namespace {

constexpr char Separator = '\0';  // no prompt holds one
constexpr int CouldNotBecomeTheUser = 101, BodyThrew = 102;

void writeAll(int fd, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

// Leaves through _exit, so the exit handlers and stdio buffers copied from the parent do not run
// or flush twice.
[[noreturn]] void runChild(int out, const std::function<std::vector<std::string>()>& body, std::optional<uid_t> user)
{
    if (user) {
        const passwd* entry = ::getpwuid(*user);
        const gid_t group = entry ? entry->pw_gid : *user;
        // The user goes last: once root is given up, the groups can no longer be changed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(*user) != 0) ::_exit(CouldNotBecomeTheUser);
    }
    try {
        std::string report;
        for (const std::string& prompt : body()) report += prompt + Separator;
        writeAll(out, report);
    } catch (const std::exception& error) {
        writeAll(out, error.what());
        ::_exit(BodyThrew);
    }
    ::_exit(0);
}

}  // namespace

void PrintTo(const ChildEnd& end, std::ostream* out)
{
    *out << (end.exited ? "exited" : "killed by signal " + std::to_string(end.signal));
    if (!end.why.empty()) *out << " (" << end.why << ")";
    for (const std::string& prompt : end.prompts) *out << "\n  prompt: " << prompt;
}

ChildEnd runInChild(const std::function<std::vector<std::string>()>& body, std::optional<uid_t> user)
{
    ChildEnd end;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        end.why = "no pipe";
        return end;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        runChild(pipeEnds[1], body, user);
    }
    ::close(pipeEnds[1]);
    // Read before waiting: a report larger than the pipe holds would block the child's write while
    // the parent waited for its end.
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        end.why = "no child";
        return end;
    }
    end.exited = WIFEXITED(status);
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    const int code = end.exited ? WEXITSTATUS(status) : 0;
    if (code == CouldNotBecomeTheUser) end.why = "could not become user " + std::to_string(*user);
    else if (code == BodyThrew) end.why = "threw: " + report;
    else if (code != 0) end.why = "exit code " + std::to_string(code);
    if (code != 0) {
        end.exited = false;
        return end;
    }
    // "a\0b\0" gives "a" and "b"; a tail without its NUL is dropped.
    for (std::size_t start = 0, stop; (stop = report.find(Separator, start)) != std::string::npos; start = stop + 1)
        end.prompts.push_back(report.substr(start, stop - start));
    return end;
}

uid_t nobodyUser()
{
    const passwd* entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}

}  // namespace quire::reliability

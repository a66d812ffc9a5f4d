#pragma once
// A program on a terminal of its own (a pseudo-terminal, wide enough for any bar), with
// locale variables of the test's choosing, and everything it showed there kept.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <string>
#include <vector>

namespace quire::test_support {

class OnATerminal {
public:
    /// Starts the program with the arguments in the folder, the variables set (an empty
    /// value removes one).
    OnATerminal(const std::string& program, const std::string& folder, const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& variables)
    {
        struct winsize size {};
        size.ws_col = 200;
        size.ws_row = 24;
        pid_ = ::forkpty(&terminal_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            std::vector<std::string> all{program};
            all.insert(all.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (std::string& word : all) argv.push_back(word.data());
            argv.push_back(nullptr);
            if (::chdir(folder.c_str()) != 0) ::_exit(127);
            for (const auto& [name, value] : variables) {
                if (value.empty()) {
                    ::unsetenv(name.c_str());
                } else {
                    ::setenv(name.c_str(), value.c_str(), 1);
                }
            }
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
    }
    ~OnATerminal()
    {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        if (terminal_ >= 0) ::close(terminal_);
    }
    OnATerminal(const OnATerminal&) = delete;
    OnATerminal& operator=(const OnATerminal&) = delete;

    /// Reads what it showed until the text appears or a minute has passed.
    bool readUntil(const std::string& text)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (shown_.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline)
            if (!readSome(100)) return false;
        return shown_.find(text) != std::string::npos;
    }
    /// Reads to its end; its exit status.
    int finish()
    {
        while (readSome(60'000)) {}
        return wait();
    }
    const std::string& shown() const { return shown_; }

private:
    bool readSome(int ms)
    {
        pollfd ready{terminal_, POLLIN, 0};
        if (::poll(&ready, 1, ms) < 0) return false;
        if (ready.revents == 0) return true;
        char buffer[4096];
        const ssize_t got = ::read(terminal_, buffer, sizeof buffer);
        if (got <= 0) return false;  // EIO once the program and its terminal are gone
        shown_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }
    int wait()
    {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int terminal_ = -1;
    pid_t pid_ = -1;
    bool waited_ = false;
    std::string shown_;
};

}  // namespace quire::test_support

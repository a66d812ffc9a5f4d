#pragma once
// An X server of the test's own (Xvfb) on a display number it picks itself, for the cases
// that need a real window system: input that the server queues while the program is busy.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace quire::test_support {

class XvfbServer {
public:
    /// Starts the server; display() stays empty when it could not, and whyNot() says why.
    XvfbServer()
    {
        int ends[2];
        if (::pipe(ends) != 0) {
            whyNot_ = "no pipe";
            return;
        }
        server_ = ::fork();
        if (server_ == 0) {
            ::close(ends[0]);
            const std::string fd = std::to_string(ends[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        // The server writes its display number once it accepts clients.
        std::string number;
        pollfd ready{ends[0], POLLIN, 0};
        char c = 0;
        while (::poll(&ready, 1, 20'000) == 1 && ::read(ends[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ends[0]);
        if (number.empty()) whyNot_ = "Xvfb did not start (scripts/setup installs it)";
        else display_ = ":" + number;
    }
    ~XvfbServer()
    {
        if (server_ <= 0) return;
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    /// The display, ":N", or empty when the server did not start.
    const std::string& display() const { return display_; }
    /// Why it did not start.
    const std::string& whyNot() const { return whyNot_; }

private:
    pid_t server_ = -1;
    std::string display_;
    std::string whyNot_;
};

}  // namespace quire::test_support

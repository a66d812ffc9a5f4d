#pragma once
// A part of a test run in a forked child process: as another user, under a file-size limit
// with a signal disposition of its own, or to be killed half way, all without touching the
// test process. The child hands back the prompts it saw; nothing in it may use gtest.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quire::reliability {

struct ChildEnd {
    bool exited = false;               ///< it returned, rather than being ended by a signal
    int signal = 0;                    ///< the signal that ended it, when one did
    std::vector<std::string> prompts;  ///< what its body returned
    std::string why;                   ///< why it could not run its body, when it could not
};
void PrintTo(const ChildEnd& end, std::ostream* out);

/// Runs the body in a child, first as the user when one is given, and waits for its end.
ChildEnd runInChild(const std::function<std::vector<std::string>()>& body, std::optional<uid_t> user = {});

/// The user id of `nobody`, the user that tests run as when they must not be root.
uid_t nobodyUser();

}  // namespace quire::reliability

#pragma once
// A stand-in for the desktop's opener in a temporary folder: a script that records each start
// (its working folder, then every argument, each NUL-ended, one file per start) and does
// nothing else, so a test sees exactly what a real opener would have been handed. FakeDesktop
// puts it on the PATH as xdg-open, beside an xdg-mime that knows one default application.
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace quire::test_support {

/// One start of the fake opener.
struct OpenerCall {
    std::string folder;                  ///< its working folder
    std::vector<std::string> arguments;  ///< argv without the program
};

class FakeOpener {
public:
    FakeOpener()
    {
        folder_.write("opener", "#!/bin/sh\n"
                                "record='" + folder_.path() + "/call.'$$\n"
                                "{ printf '%s\\0' \"$PWD\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; }"
                                " > \"$record.part\" && mv \"$record.part\" \"$record\"\n");
        std::filesystem::permissions(program(), std::filesystem::perms::owner_all);
    }

    /// The folder the opener lies in and records into; tests may put documents there too.
    const TempFolder& folder() const { return folder_; }
    /// The opener's path, to hand to the shell in place of xdg-open.
    std::string program() const { return folder_ / "opener"; }

    /// The starts recorded so far.
    std::vector<OpenerCall> calls() const
    {
        std::vector<OpenerCall> found;
        for (const std::string& name : folder_.names()) {
            if (!name.starts_with("call.") || name.ends_with(".part")) continue;
            const std::string bytes = folder_.read(name);
            OpenerCall call;
            bool first = true;
            for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
                (first ? call.folder : call.arguments.emplace_back()) = bytes.substr(start, end - start);
                first = false;
            }
            found.push_back(call);
        }
        return found;
    }

    /// The starts recorded once `count` of them have come in, or what came within five seconds.
    std::vector<OpenerCall> waitForCalls(std::size_t count) const
    {
        std::vector<OpenerCall> found = calls();
        for (int tries = 0; found.size() < count && tries < 200; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            found = calls();
        }
        return found;
    }

private:
    TempFolder folder_;
};

/// xdg-open (the fake opener) and xdg-mime first on the PATH while it lives. xdg-mime answers
/// `query default TYPE` with the application set for that type, and with nothing, as the real
/// one does, for a type that has none.
class FakeDesktop : public FakeOpener {
public:
    FakeDesktop() : previousPath_(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        std::filesystem::create_symlink("opener", folder() / "xdg-open");
        folder().write("xdg-mime", "#!/bin/sh\n"
                                   "[ \"$1 $2\" = 'query default' ] || exit 1\n"
                                   "cat \"" + folder().path() + "/default-for-$(echo \"$3\" | tr / _)\" 2>/dev/null\n"
                                   "exit 0\n");
        std::filesystem::permissions(folder() / "xdg-mime", std::filesystem::perms::owner_all);
        ::setenv("PATH", (folder().path() + ":" + previousPath_).c_str(), 1);
    }
    ~FakeDesktop() { ::setenv("PATH", previousPath_.c_str(), 1); }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    /// Makes `application` (a desktop file's name) the default for the MIME type.
    void setDefault(const std::string& mimeType, const std::string& application) const
    {
        std::string name = mimeType;
        std::replace(name.begin(), name.end(), '/', '_');
        folder().write("default-for-" + name, application + "\n");
    }

private:
    std::string previousPath_;
};

}  // namespace quire::test_support

#pragma once
// A stand-in for the desktop's opener in a temporary folder: a script that records each start
// (its working folder, then every argument, each NUL-ended, one file per start) and does
// nothing else, so a test sees exactly what a real opener would have been handed. FakeDesktop
// puts it on the PATH as xdg-open, beside an xdg-mime that knows one default application.
#include "tests/support/temp_folder.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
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
        ::prctl(PR_GET_CHILD_SUBREAPER, &wasSubreaper_);
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    ~FakeOpener()
    {
        reapChildren();
        ::prctl(PR_SET_CHILD_SUBREAPER, wasSubreaper_);
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    /// The folder the opener lies in and records into; tests may put documents there too.
    const TempFolder& folder() const { return folder_; }
    /// The opener's path, to hand to the shell in place of xdg-open.
    std::string program() const { return folder_ / "opener"; }

    /// Every start made so far, each once it has recorded itself. The shell starts an opener
    /// detached, its parent gone before the call returns, and an orphan comes to this process
    /// while a FakeOpener lives (a child subreaper): every opener started is a child here, so
    /// waiting for the children waits for exactly the starts made, with no time allowed for
    /// one that might still come. The tests that use it run no other child meanwhile.
    std::vector<OpenerCall> everyCall() const
    {
        reapChildren();
        return recorded();
    }

private:
    /// The starts recorded so far.
    std::vector<OpenerCall> recorded() const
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

    static void reapChildren()
    {
        while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
        }
    }

    TempFolder folder_;
    int wasSubreaper_ = 0;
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

#include "front/window_program.h"

#include "cli/terminal.h"
#include "doors/door_texts.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>

namespace quire::front {
namespace {

constexpr std::string_view WindowProgramName = "quire-press-window";
// What a shell answers for a command it cannot find, and for one it finds but cannot run.
constexpr int NotFoundStatus = 127;
constexpr int NotRunnableStatus = 126;

std::string cannotStartText(Language language, const std::string& program, int error)
{
    const char* what = language == Language::Russian ? "окно не запускается" : "cannot start the window";
    return std::string(MessagePrefix) + what + ": " + program + ": " + std::strerror(error) + "\n";
}

constexpr const char* OwnFileLink = "/proc/self/exe";

/// This program's own file with every link resolved, as the window finds its help by it;
/// always absolute; empty, with errno set, when the system does not say.
std::string ownRealFile()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink(OwnFileLink, path, sizeof path);
    if (length <= 0) return {};
    if (static_cast<std::size_t>(length) == sizeof path) {
        errno = ENAMETOOLONG;
        return {};
    }
    return std::string(path, static_cast<std::size_t>(length));
}

int cannotStart(const std::string& program, int error)
{
    cli::Terminal(STDERR_FILENO).writeLine(cannotStartText(environmentLanguage(), program, error));
    return error == ENOENT ? NotFoundStatus : NotRunnableStatus;
}

/// The window program's file: quire-press-window in the folder of the program's real file.
std::string windowProgramBeside(std::string_view ownRealFile)
{
    return std::string(ownRealFile.substr(0, ownRealFile.rfind('/') + 1)).append(WindowProgramName);
}

}  // namespace

int becomeWindowProgram(char** argv)
{
    // Never a program found by a relative name, which would be whatever the current folder holds.
    const std::string ownFile = ownRealFile();
    if (ownFile.empty()) return cannotStart(OwnFileLink, errno);
    const std::string program = windowProgramBeside(ownFile);
    ::execv(program.c_str(), argv);
    return cannotStart(program, errno);
}

}  // namespace quire::front

// A file-size limit (ulimit -f, a service's LimitFSIZE) smaller than the page. By default
// the write past it raises SIGXFSZ, which ends a process; the built program must ignore
// that signal, so that the write fails and is reported like a full disk, with the old page
// whole and no temporary file. The run happens in a child that takes the disposition the
// built program really has, read from a running one, while this test process keeps its own.
#include "tests/reliability/child_run.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"
#include "tests/support/wait_until.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>

extern char** environ;

namespace quire::reliability {
namespace {

constexpr rlim_t LimitBytes = 64 * 1024;
constexpr const char* Yesterday = "<html>\r\nthe page of yesterday\r\n</html>\r\n";

/// True when the process ignores the signal, from its line "SigIgn:" in /proc.
std::optional<bool> ignores(pid_t process, int signal)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigIgn:", 0) != 0) continue;
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask >> (signal - 1)) & 1u;
    }
    return std::nullopt;
}

/// Whether the built program, once started, ignores SIGXFSZ: it is started on Qt's offscreen
/// platform, watched until it does (its first act) or for a minute, and ended again.
bool builtProgramIgnoresFileSizeSignal()
{
    std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen"};
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = QUIRE_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    pid_t child = -1;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return false;
    const bool ignored = test_support::waitUntil([child] { return ignores(child, SIGXFSZ).value_or(false); });
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return ignored;
}

/// A source whose page is several times the limit.
std::string bigSource()
{
    std::string source;
    while (source.size() < 4 * LimitBytes) source += "Строка, которая не поместится под пределом.\r\n";
    return source;
}

struct LimitedPage {
    const char* name;
    bool secondName;  ///< the page has a hard link as well, so it is written in place
};
void PrintTo(const LimitedPage& c, std::ostream* out) { *out << c.name; }

class FileSizeLimits : public testing::TestWithParam<LimitedPage> {};

TEST_P(FileSizeLimits, ActLikeFullDiskOldPageWhole)
{
    const bool ignored = builtProgramIgnoresFileSizeSignal();
    EXPECT_TRUE(ignored) << "the built program keeps the default disposition of SIGXFSZ";
    test_support::TempFolder folder;
    writeFile(folder / "input.txt", bigSource());
    writeFile(folder / "output.html", Yesterday);
    std::vector<std::string> names{"input.txt", "output.html"};
    if (GetParam().secondName) {
        ASSERT_EQ(::link((folder / "output.html").c_str(), (folder / "other.html").c_str()), 0);
        names.insert(names.begin() + 1, "other.html");
    }

    const ChildEnd end = runInChild([&] {
        std::signal(SIGXFSZ, ignored ? SIG_IGN : SIG_DFL);
        const rlimit limit{LimitBytes, LimitBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return goOnce(folder / "input.txt", folder / "output.html", {button_code::Yes});
    });

    ASSERT_TRUE(end.exited) << testing::PrintToString(end);
    ASSERT_EQ(end.prompts.size(), 2u) << testing::PrintToString(end);
    EXPECT_EQ(end.prompts[1], failureMessage(error_number::DiskFull));
    EXPECT_TRUE(sameBytes(readFile(folder / "output.html"), Yesterday));
    if (GetParam().secondName) {
        EXPECT_TRUE(sameBytes(readFile(folder / "other.html"), Yesterday));
    }
    EXPECT_EQ(entriesIn(folder.path()), names) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(UnderThePage, FileSizeLimits,
                         testing::Values(LimitedPage{"ReplacedByARename", false},
                                         LimitedPage{"WrittenInPlace", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability

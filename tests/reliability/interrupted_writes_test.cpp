// A run killed while it writes the page (a crash, a kill -9, a power cut of the process):
// the old page stays whole and the folder holds nothing new, since the page in the making
// has no name until the moment it takes the page's place.
#include "tests/reliability/child_run.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/old_page.h"
#include "tests/reliability/real_files_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace quire::reliability {
namespace {

enum class KillPoint { OnceThePageIsOpen, MidStream, HalfWayThroughThePage, OnceThePageIsWritten };

struct KilledWrite {
    const char* name;
    KillPoint point;
};
void PrintTo(const KilledWrite& c, std::ostream* out) { *out << c.name; }

/// The real files, with the process killed at the chosen point of the page's write.
class KillingTextFiles : public TextFiles {
public:
    explicit KillingTextFiles(KillPoint point) : point_(point) {}
    void openInput(int number, const std::string& path) override { real_.openInput(number, path); }
    std::int64_t length(int number) override { return real_.length(number); }
    std::string read(int number, std::int64_t count) override { return real_.read(number, count); }
    void openOutput(int number, const std::string& path) override
    {
        real_.openOutput(number, path);
        if (point_ == KillPoint::OnceThePageIsOpen) ::raise(SIGKILL);
    }
    void openNewOutput(int number, const std::string& path) override
    {
        real_.openNewOutput(number, path);
        if (point_ == KillPoint::OnceThePageIsOpen) ::raise(SIGKILL);
    }
    void reserve(int number, std::int64_t bytes) override { real_.reserve(number, bytes); }
    void write(int number, std::string_view text) override
    {
        real_.write(number, text);
        if (point_ == KillPoint::MidStream) ::raise(SIGKILL);
    }
    void writeLine(int number, std::string_view text) override
    {
        real_.writeLine(number, point_ == KillPoint::HalfWayThroughThePage ? text.substr(0, text.size() / 2) : text);
        ::raise(SIGKILL);
    }
    void close(int number) override { real_.close(number); }
    void discard(int number) override { real_.discard(number); }
    bool exists(const std::string& path) override { return real_.exists(path); }
    bool sameFile(const std::string& first, const std::string& second) override { return real_.sameFile(first, second); }
    std::string linkTarget(const std::string& path) override { return real_.linkTarget(path); }

private:
    PosixTextFiles real_;
    KillPoint point_;
};

/// Why the folder's file system cannot hold a page without a name, or empty when it can.
std::string noUnnamedFilesIn(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    return std::strerror(errno);
}

class KilledWrites : public testing::TestWithParam<KilledWrite> {};

TEST_P(KilledWrites, LeaveTheOldPageAndNoOtherFile)
{
    test_support::TempFolder folder;
    if (const std::string why = noUnnamedFilesIn(folder.path()); !why.empty())
        GTEST_SKIP() << "this file system has no unnamed files (" << why << "): a killed write leaves its named one";
    const FolderWithOldPage pages(folder.path());
    // Many megabytes of page, so that the run has sent part of it before the kill.
    if (GetParam().point == KillPoint::MidStream) {
        std::string source;
        for (int line = 0; line < 40'000; ++line) source += std::string(100, static_cast<char>('a' + line % 26)) + "\r\n";
        writeFile(folder / "input.txt", source);
    }

    const ChildEnd end = runInChild([&] {
        KillingTextFiles files(GetParam().point);
        return goOnce(folder / "input.txt", folder / "output.html", {button_code::Yes}, &files);
    });

    EXPECT_EQ(end.signal, SIGKILL) << testing::PrintToString(end);
    EXPECT_TRUE(pages.oldPageKept());
    EXPECT_TRUE(pages.nothingElse());
}

INSTANTIATE_TEST_SUITE_P(ByAKill, KilledWrites,
                         testing::Values(KilledWrite{"OnceThePageIsOpen", KillPoint::OnceThePageIsOpen},
                                         KilledWrite{"MidStream", KillPoint::MidStream},
                                         KilledWrite{"HalfWayThroughThePage", KillPoint::HalfWayThroughThePage},
                                         KilledWrite{"OnceThePageIsWritten", KillPoint::OnceThePageIsWritten}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability

// Whether the program's folder takes files is asked of the kernel for the real user: root
// may write anywhere, so the refusals are checked as the unprivileged user nobody.
#include "platform/posix/writable_folder.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace quire {
namespace {

namespace fs = std::filesystem;

// The probe's answer in a child process that has become nobody.
bool answerAsNobody(const std::string& folder)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) throw std::runtime_error("there is no user nobody");
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(2);
        ::_exit(userMayCreateFilesIn(folder) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) throw std::runtime_error("the child could not become nobody");
    return WEXITSTATUS(status) == 0;
}

TEST(WritableFolder, IsJudgedByTheFoldersRightsForTheUserWhoAsks)
{
    if (::geteuid() != 0) GTEST_SKIP() << "becoming nobody takes root";
    test_support::TempFolder scratch;
    fs::permissions(scratch.path(), fs::perms(0755));
    struct Case {
        const char* folder;
        mode_t mode;
        bool forNobody;
    };
    const Case cases[] = {
        {"installed", 0755, false},     // root's, as /usr/lib/quire-press is
        {"open to all", 0777, true},
        {"sticky, as the temporary folder", 01777, true},
        {"read and search only", 0555, false},
        {"write without search", 0722, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string folder = scratch / c.folder;
        fs::create_directory(folder);
        ::chmod(folder.c_str(), c.mode);
        EXPECT_TRUE(userMayCreateFilesIn(folder)) << "root may write anywhere";
        EXPECT_EQ(answerAsNobody(folder), c.forNobody);
    }
}

TEST(WritableFolder, AMissingFolderTakesNothing)
{
    test_support::TempFolder scratch;
    EXPECT_TRUE(userMayCreateFilesIn(scratch.path()));
    EXPECT_FALSE(userMayCreateFilesIn(scratch / "gone"));
    EXPECT_FALSE(userMayCreateFilesIn(scratch.write("file", "") + "/"));
}

}  // namespace
}  // namespace quire

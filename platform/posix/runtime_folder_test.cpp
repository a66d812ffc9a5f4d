/*
 * Runs provideRuntimeFolder against two scratch folders, one in place of the session folders and
 * one of the temporary folder, and compares both its result and XDG_RUNTIME_DIR with what is
 * expected. The fixture unsets the variable and makes the session folder before a case sets modes
 * and calls provide(). A successful call leaves the variable set, so a second call in the same
 * case needs it unset again.
 */
#include "platform/posix/runtime_folder.h"

#include "tests/support/temp_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace quire {
namespace {

// Each case starts without XDG_RUNTIME_DIR and gives the process's own back afterwards.
class RuntimeFolder : public ::testing::Test {
protected:
    RuntimeFolder()
    {
        if (const char* set = std::getenv("XDG_RUNTIME_DIR")) saved_ = set;
        ::unsetenv("XDG_RUNTIME_DIR");
        // The umask shapes this folder's mode, so cases that depend on the mode set it with chmod.
        std::filesystem::create_directory(sessions / std::to_string(::geteuid()));
    }
    ~RuntimeFolder() override
    {
        if (saved_)
            ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

    std::string session() const { return sessions / std::to_string(::geteuid()); }
    std::string fallback() const { return temporary / ("runtime-" + std::string(::getpwuid(::geteuid())->pw_name)); }
    std::string provide() const { return provideRuntimeFolder(sessions.path(), temporary.path()); }
    static std::string named()
    {
        const char* set = std::getenv("XDG_RUNTIME_DIR");
        return set ? set : "(unset)";
    }
    static mode_t modeOf(const std::string& path)
    {
        // Stays zeroed when lstat fails, so a missing path gives 0 and cannot pass for 0700.
        struct stat info {};
        ::lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    test_support::TempFolder sessions;
    test_support::TempFolder temporary;

private:
    // No value means the variable was unset, which the destructor restores differently from one
    // set to an empty text.
    std::optional<std::string> saved_;
};

TEST_F(RuntimeFolder, TakesTheSessionsPrivateFolder)
{
    ::chmod(session().c_str(), 0700);
    EXPECT_EQ(provide(), session());
    EXPECT_EQ(named(), session());
}

TEST_F(RuntimeFolder, LeavesAFolderAlreadyNamedAlone)
{
    ::setenv("XDG_RUNTIME_DIR", "/somewhere/else", 1);
    EXPECT_EQ(provide(), "/somewhere/else");
    EXPECT_EQ(named(), "/somewhere/else");
}

TEST_F(RuntimeFolder, MakesThePrivateFallbackWhereTheSessionFolderIsOpenOrMissing)
{
    ::chmod(session().c_str(), 0755);
    // 0755 & 077 leaves 055, not 0, so the session folder is passed over.
    EXPECT_EQ(provide(), fallback());
    EXPECT_EQ(named(), fallback());
    EXPECT_EQ(modeOf(fallback()), 0700u);

    // Taken again as it is on the next start, with no session folder at all.
    ::unsetenv("XDG_RUNTIME_DIR");
    std::filesystem::remove(session());
    // mkdir fails on the existing folder, which then passes the same privacy check.
    EXPECT_EQ(provide(), fallback());
}

TEST_F(RuntimeFolder, RefusesAFallbackOthersCouldHavePlanted)
{
    ::chmod(session().c_str(), 0755);
    struct Planted {
        const char* what;
        void (*plant)(const std::string& fallback, const std::string& elsewhere);
    };
    const Planted cases[] = {
        {"a folder open to others",
         [](const std::string& at, const std::string&) {
             std::filesystem::create_directory(at);
             ::chmod(at.c_str(), 0777);
         }},
        {"a link to a private folder",
         [](const std::string& at, const std::string& elsewhere) {
             // The target would pass every check by itself; only lstat, which sees the link, makes
             // this case fail.
             std::filesystem::create_directory(elsewhere);
             ::chmod(elsewhere.c_str(), 0700);
             std::filesystem::create_directory_symlink(elsewhere, at);
         }},
        {"a plain file", [](const std::string& at, const std::string&) { std::ofstream(at) << "x"; }},
    };
    for (const Planted& c : cases) {
        std::filesystem::remove_all(fallback());
        c.plant(fallback(), temporary / "elsewhere");
        EXPECT_EQ(provide(), "") << c.what;
        // Were the variable set here, the next round would return it early and never judge its
        // planted entry.
        EXPECT_EQ(named(), "(unset)") << c.what;
    }
}

// A TMPDIR that names no folder is no temporary folder: the standard one serves, where Qt
// would have made its runtime folder at the root of the disk.
TEST(TemporaryFolders, AreTmpdirOnlyWhenItNamesAFolder)
{
    const test_support::TempFolder given;
    // Never created: the standard folder is returned without being checked.
    const std::string standard = given / "standard";
    const std::string file = given.write("file", "x");
    EXPECT_EQ(temporaryFolderFrom(given.path().c_str(), standard), given.path());
    // The cast lets the list deduce const char* for all four; a bare nullptr would not compile.
    for (const char* nowhere : {static_cast<const char*>(nullptr), "", "/no/such/folder", file.c_str()})
        EXPECT_EQ(temporaryFolderFrom(nowhere, standard), standard) << (nowhere ? nowhere : "(unset)");
}

}  // namespace
}  // namespace quire

// Text files by number on a real file system: the error numbers a run reports, the atomic
// page write, and the existence test of the overwrite question.
#include "platform/posix/posix_text_files.h"

#include "platform/runtime_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

namespace quire {
namespace {

using test_support::TempFolder;

// The error number a call raises, or 0 when it raises none.
int errorOf(const std::function<void()>& call)
{
    // Only RuntimeError is turned into a number. Any other exception leaves this helper and fails
    // the test, so it can't pass for an expected error.
    try {
        call();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return 0;
}

mode_t modeOf(const std::string& path)
{
    // Zeroed first, so a path that cannot be looked up gives mode 0, which matches none of the
    // modes expected here.
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type but keeps the set-id and sticky bits: a regular file's 0100640
    // becomes 0640.
    return info.st_mode & 07777;
}

std::string namedPipeIn(const TempFolder& folder)
{
    // The pipe goes into sub, which must exist by now. There it stays out of the top-level listing
    // that the error test compares at its end.
    const std::string path = folder / "sub/pipe";
    ::mkfifo(path.c_str(), 0600);
    return path;
}

enum class Opening { Input, Output };

struct OpenErrorCase {
    const char* name;
    Opening opening;
    // A function, because the folder exists only once the test runs, and because a case may have
    // to create what its path names, as the pipe cases do.
    std::function<std::string(const TempFolder&)> path;
    int number;
};

// GoogleTest finds this by argument lookup and shows the case's name in a failure message instead
// of the struct's raw bytes.
void PrintTo(const OpenErrorCase& c, std::ostream* out) { *out << c.name; }

class OpenErrorTest : public ::testing::TestWithParam<OpenErrorCase> {};

TEST_P(OpenErrorTest, RaisesTheErrorNumber)
{
    TempFolder folder;
    folder.write("file.txt", "text");
    // Made before the case's path is asked for, since the pipe cases create their pipe inside it.
    std::filesystem::create_directory(folder / "sub");
    const std::string path = GetParam().path(folder);
    PosixTextFiles files;
    EXPECT_EQ(errorOf([&] {
                  if (GetParam().opening == Opening::Input) files.openInput(1, path);
                  else files.openOutput(1, path);
              }),
              GetParam().number);
    // The files object is still alive here, so its destructor cannot have tidied up: the failed
    // open itself must have left nothing.
    EXPECT_EQ(folder.names(), (std::set<std::string>{"file.txt", "sub"})) << "nothing is left behind";
}

// An empty name is refused with 52 before the path is looked up. Folders and pipes do exist, so
// they get as far as the regular-file check and give 75. A folder missing on the way gives 76, a
// missing file in a folder that is there 53.
const OpenErrorCase OpenErrorCases[] = {
    {"MissingFileInAnExistingFolder", Opening::Input, [](const TempFolder& f) { return f / "missing.txt"; }, 53},
    {"MissingFolderForInput", Opening::Input, [](const TempFolder& f) { return f / "nowhere/input.txt"; }, 76},
    {"MissingFolderForOutput", Opening::Output, [](const TempFolder& f) { return f / "nowhere/page.html"; }, 76},
    {"FileUsedAsAFolder", Opening::Input, [](const TempFolder& f) { return f / "file.txt/input.txt"; }, 76},
    {"FileUsedAsAFolderForOutput", Opening::Output, [](const TempFolder& f) { return f / "file.txt/page.html"; },
     76},
    {"FolderForInput", Opening::Input, [](const TempFolder& f) { return f / "sub"; }, 75},
    {"FolderForOutput", Opening::Output, [](const TempFolder& f) { return f / "sub"; }, 75},
    {"FolderWithTrailingSlashForOutput", Opening::Output, [](const TempFolder& f) { return f / "sub/"; }, 75},
    // A pipe would hang the window in open() or be swapped for a plain file.
    {"NamedPipeForInput", Opening::Input, [](const TempFolder& f) { return namedPipeIn(f); }, 75},
    {"NamedPipeForOutput", Opening::Output, [](const TempFolder& f) { return namedPipeIn(f); }, 75},
    {"EmptyNameForInput", Opening::Input, [](const TempFolder&) { return std::string(); }, 52},
    {"EmptyNameForOutput", Opening::Output, [](const TempFolder&) { return std::string(); }, 52},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, OpenErrorTest, ::testing::ValuesIn(OpenErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Root reads and writes past the mode bits, so the refusal is checked in a child that has
// given up root for an unprivileged user.
int errorAsUnprivilegedUser(const std::function<int()>& call)
{
    if (::geteuid() != 0) return call();
    // Giving up root for good cannot be undone, so it happens in a child, and the test process
    // keeps its rights for the checks that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        // The group goes first: once the user is changed, the process may no longer change its
        // group. Status 255 is kept for a failed switch, and _exit leaves without running the
        // destructors and exit handlers inherited from the parent.
        if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0) ::_exit(255);
        ::_exit(call());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit status carries only eight bits, enough for the error numbers expected here. A child
    // ended by a signal gives -1, which equals neither an expected number nor 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PosixTextFilesTest, RefusedPermissionIs70)
{
    TempFolder folder;
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);  // others may enter
    const std::string secret = folder.write("secret.txt", "text");
    ::chmod(secret.c_str(), 0600);
    std::filesystem::create_directory(folder / "closed");
    ::chmod((folder / "closed").c_str(), 0755);

    // The files object is built inside the call, so it lives in the child, and the error number
    // comes back as the child's exit status.
    const int reading = errorAsUnprivilegedUser([&] {
        PosixTextFiles files;
        return errorOf([&] { files.openInput(1, secret); });
    });
    const int writing = errorAsUnprivilegedUser([&] {
        PosixTextFiles files;
        return errorOf([&] { files.openOutput(1, folder / "closed/page.html"); });
    });
    // The folder would let the page be renamed away; the page itself refuses the write.
    const std::string guarded = folder.write("guarded.html", "yesterday");
    ::chmod(guarded.c_str(), 0644);
    const int replacing = errorAsUnprivilegedUser([&] {
        PosixTextFiles files;
        return errorOf([&] { files.openOutput(1, guarded); });
    });
    if (reading == 255 || writing == 255 || replacing == 255) GTEST_SKIP() << "cannot give up root here";
    EXPECT_EQ(reading, 70);
    EXPECT_EQ(writing, 70);
    EXPECT_EQ(replacing, 70);
    EXPECT_EQ(folder.read("guarded.html"), "yesterday");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"closed", "guarded.html", "secret.txt"}));
}

TEST(PosixTextFilesTest, ReadsEveryByteAsOneCharacter)
{
    TempFolder folder;
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    // After the 256 single values come CR LF, a lone LF and a lone CR, 260 bytes in total, so a
    // read that translated line ends or stopped at a zero byte would show.
    bytes += "\r\n\n\r";
    const std::string path = folder.write("all.txt", bytes);
    PosixTextFiles files;

    files.openInput(1, path);
    ASSERT_EQ(files.length(1), static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(files.read(1, files.length(1)), bytes);
    files.close(1);
}

TEST(PosixTextFilesTest, ANumberOpensOnceAndClosingAnUnopenedNumberDoesNothing)
{
    TempFolder folder;
    const std::string path = folder.write("input.txt", "text");
    PosixTextFiles files;
    files.close(1);
    files.openInput(1, path);
    EXPECT_EQ(errorOf([&] { files.openInput(1, path); }), 55);
    // Inputs and outputs share one set of numbers. The number is checked before anything else, so
    // this refused open creates no file.
    EXPECT_EQ(errorOf([&] { files.openOutput(1, folder / "page.html"); }), 55);
    files.close(1);
    files.close(1);
    EXPECT_EQ(errorOf([&] { files.openInput(1, path); }), 0);
}

TEST(PosixTextFilesTest, PageAppearsWholeOnlyWhenClosed)
{
    TempFolder folder;
    const std::string path = folder.write("page.html", "old page");
    PosixTextFiles files;

    files.openOutput(1, path);
    files.writeLine(1, "new page");
    // The line has gone to the temporary file, so the name still holds the old page until close
    // renames the new one over it.
    EXPECT_EQ(folder.read("page.html"), "old page");
    files.close(1);

    EXPECT_EQ(folder.read("page.html"), "new page\r\n");
    EXPECT_EQ(folder.names(), std::set<std::string>{"page.html"});
}

TEST(PosixTextFilesTest, NewPageTakesTheUsualModeAndAReplacedOneKeepsItsMode)
{
    TempFolder folder;
    // The mask is fixed so that the new page's mode is known: 0666 without 022 is 0644. The
    // replaced page's 0640 differs from that, so a mode taken from the mask would be noticed.
    const mode_t mask = ::umask(022);
    PosixTextFiles files;
    files.openOutput(1, folder / "new.html");
    files.writeLine(1, "page");
    files.close(1);

    const std::string kept = folder.write("kept.html", "old");
    ::chmod(kept.c_str(), 0640);
    files.openOutput(1, kept);
    files.writeLine(1, "page");
    files.close(1);
    ::umask(mask);

    EXPECT_EQ(modeOf(folder / "new.html"), 0644u);
    EXPECT_EQ(modeOf(kept), 0640u);
}

TEST(PosixTextFilesTest, PageBehindASymbolicLinkReplacesTargetAndKeepsTheLink)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "pages");
    folder.write("pages/real.html", "old page");
    // The target is relative and is resolved from the link's own folder, not from the working
    // directory.
    std::filesystem::create_symlink("pages/real.html", folder / "link.html");
    PosixTextFiles files;

    files.openOutput(1, folder / "link.html");
    files.writeLine(1, "new page");
    files.close(1);

    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.html"));
    EXPECT_EQ(folder.read("pages/real.html"), "new page\r\n");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"link.html", "pages"}));
}

TEST(PosixTextFilesTest, WriteFailingPartWayKeepsOldPageLeavesNoTemporaryFile)
{
    TempFolder folder;
    const std::string path = folder.write("page.html", "old page");
    PosixTextFiles files;
    files.openOutput(1, path);
    {
        const test_support::FileSizeLimit nearlyFullDisk(100);
        EXPECT_EQ(errorOf([&] { files.writeLine(1, std::string(1000, 'x')); }), 61);
    }
    // The failed write has already dropped the temporary file and marked the page as failed, so
    // this close takes the discarding branch instead of committing. Dropping twice does no harm,
    // since the first drop resets the descriptors and the name.
    files.close(1);

    EXPECT_EQ(folder.read("page.html"), "old page");
    EXPECT_EQ(folder.names(), std::set<std::string>{"page.html"});
}

TEST(PosixTextFilesTest, ReadGoesOnToTheEndOfAFileThatReportsNoLength)
{
    PosixTextFiles files;
    files.openInput(1, "/proc/self/status");
    ASSERT_EQ(files.length(1), 0);

    // The count is 0 here, yet it only sets the room reserved: reading goes on until the end of
    // the file.
    const std::string text = files.read(1, files.length(1));

    EXPECT_EQ(text.rfind("Name:", 0), 0u) << text;
    files.close(1);
}

TEST(PosixTextFilesTest, APageWithTwoNamesIsWrittenOverInPlaceAndOnlyWhenItFits)
{
    TempFolder folder;
    const std::string path = folder.write("page.html", "old page");
    // A second hard link raises the link count to 2, which sends openPage to the in-place path.
    ASSERT_EQ(::link(path.c_str(), (folder / "other.html").c_str()), 0);
    PosixTextFiles files;

    files.openOutput(1, path);
    {
        const test_support::FileSizeLimit nearlyFullDisk(100);
        EXPECT_EQ(errorOf([&] { files.writeLine(1, std::string(1000, 'x')); }), 61);
    }
    files.close(1);
    // Both names lead to one inode, so reading through the other name shows whether a single byte
    // of the page was touched.
    EXPECT_EQ(folder.read("other.html"), "old page") << "a page that does not fit was begun";

    files.openOutput(1, path);
    files.writeLine(1, "new");
    files.close(1);
    // The old page has 8 bytes and the new one 5, so the last 3 would remain if the page were not
    // cut to its new length.
    EXPECT_EQ(folder.read("page.html"), "new\r\n");
    // A rename would have left the old page under this name.
    EXPECT_EQ(folder.read("other.html"), "new\r\n");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"other.html", "page.html"}));
}

// A large page goes to the file in pieces; every byte of it must arrive, in its place,
// whether the page is renamed into place or written over in place.
TEST(PosixTextFilesTest, APageOfManyPiecesArrivesWholeRenamedOrInPlace)
{
    // Two full pieces of 8388608 bytes and a last one of 12345, followed by the line end as a
    // write of its own.
    std::string page(2 * (8u << 20) + 12345, '\0');
    // The pattern repeats every 251 bytes, and 8 MiB is not a multiple of 251. Each piece
    // therefore starts at another point of the pattern, and swapped or misplaced pieces change the
    // page.
    for (std::size_t i = 0; i < page.size(); ++i) page[i] = static_cast<char>(i * 7 % 251);
    for (const bool twoNames : {false, true}) {
        SCOPED_TRACE(twoNames ? "written over in place" : "renamed into place");
        TempFolder folder;
        const std::string path = folder.write("page.html", "old page");
        if (twoNames) {
            ASSERT_EQ(::link(path.c_str(), (folder / "other.html").c_str()), 0);
        }
        PosixTextFiles files;
        files.openOutput(1, path);
        files.writeLine(1, page);
        files.close(1);
        // Compared inside EXPECT_TRUE, so that a failure does not print two pages of some 16 MB.
        EXPECT_TRUE(folder.read("page.html") == page + "\r\n");
    }
}

TEST(PosixTextFilesTest, LinkTargetNamesTheFileALinkLeadsTo)
{
    TempFolder folder;
    const std::string real = folder.write("real.html", "page");
    std::filesystem::create_symlink("real.html", folder / "link.html");
    PosixTextFiles files;

    EXPECT_EQ(files.linkTarget(real), "");
    EXPECT_EQ(files.linkTarget(folder / "missing.html"), "");
    // The expected path is made canonical too, since the temporary folder may itself lie behind a
    // link.
    EXPECT_EQ(files.linkTarget(folder / "link.html"), std::filesystem::canonical(real).string());
}

TEST(PosixTextFilesTest, ALinkOfAnotherUserInASharedStickyFolderIsRefusedWith70)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give the link another owner";
    TempFolder folder;
    const std::string real = folder.write("real.html", "page");
    ::mkdir((folder / "shared").c_str(), 0755);
    ::chmod((folder / "shared").c_str(), 01777);
    const std::string link = folder / "shared/link.html";
    std::filesystem::create_symlink(real, link);
    // lchown changes the link itself, where chown would change the page behind it. The link then
    // belongs neither to the user following it nor to the folder's owner, which is when
    // protected_symlinks refuses to follow a link in a sticky folder that everyone may write to.
    ASSERT_EQ(::lchown(link.c_str(), 4321, 4321), 0);
    PosixTextFiles files;

    EXPECT_EQ(errorOf([&] { files.linkTarget(link); }), 70);
    EXPECT_EQ(errorOf([&] { files.openOutput(1, link); }), 70);
    EXPECT_EQ(folder.read("real.html"), "page");
}

TEST(PosixTextFilesTest, PageLeftOpenIsDroppedWithTheFiles)
{
    TempFolder folder;
    {
        // The inner scope ends without a close, so the destructor has to drop the page before the
        // folder is listed.
        PosixTextFiles files;
        files.openOutput(1, folder / "page.html");
        files.writeLine(1, "half a page");
    }
    EXPECT_TRUE(folder.names().empty());
}

struct ExistsCase {
    const char* name;
    std::string path;  ///< inside a folder holding a.txt, .hidden, sub/, star*.txt, a link to a.txt and a broken link
    bool exists;
};

void PrintTo(const ExistsCase& c, std::ostream* out) { *out << c.name; }

class ExistsTest : public ::testing::TestWithParam<ExistsCase> {};

TEST_P(ExistsTest, TellsWhetherThePathNamesAFile)
{
    TempFolder folder;
    folder.write("a.txt", "a");
    folder.write(".hidden", "h");
    folder.write("star*.txt", "s");
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_symlink("a.txt", folder / "link.txt");
    std::filesystem::create_symlink("gone.txt", folder / "broken.txt");
    PosixTextFiles files;

    // An empty path is passed on as it is: joined to the folder it would name the folder itself,
    // and the case would test something else.
    const std::string path = GetParam().path.empty() ? "" : folder / GetParam().path;
    EXPECT_EQ(files.exists(path), GetParam().exists);
}

// If patterns were expanded, *.txt and ?.txt would both match a.txt and be reported as found.
// Links are followed, so the broken one counts as missing although its own name is in the folder.
const ExistsCase ExistsCases[] = {
    {"File", "a.txt", true},
    {"HiddenFile", ".hidden", true},
    {"Folder", "sub", false},
    {"Missing", "b.txt", false},
    {"WildcardIsLiteral", "*.txt", false},
    {"QuestionMarkIsLiteral", "?.txt", false},
    {"FileNamedWithAStar", "star*.txt", true},
    {"LinkToAFile", "link.txt", true},
    {"BrokenLink", "broken.txt", false},
    {"EmptyPath", "", false},
};

INSTANTIATE_TEST_SUITE_P(Paths, ExistsTest, ::testing::ValuesIn(ExistsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire

// Links in a shared sticky folder (/tmp and its like) are followed only where the kernel's
// protected_symlinks would follow them, whether or not that switch is on here: a link that
// neither the user nor the folder's owner made is refused with Error 70, and nothing changes
// anywhere; any other link leads to its file, which the overwrite question names. The rule
// holds for a link that stands for a folder on the way as for the last name (`--page-dir
// /tmp/x`, `-o /tmp/x/new.html`, a source `/tmp/x/secret.txt`). Sources given through links
// follow the same rule.
#include "platform/path_parts.h"
#include "tests/reliability/child_run.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Глава первая.\r\nГлава вторая.\r\n";
constexpr const char* Yesterday = "the file that must not be replaced\r\n";
constexpr uid_t Stranger = 4321;  // a user who is neither the runner nor the folder's owner

enum class Runner { Root, Nobody };
enum class LinkOwner { Runner, FolderOwner, Stranger };
enum class LinkFor { File, Folder };  ///< the path's last name, or a folder the path goes through

struct PlantedLink {
    const char* name;
    Runner runner;
    mode_t folderMode;  ///< of the shared folder, which root owns
    LinkOwner linkOwner;
    LinkFor linkFor;
    bool targetExists;
    bool followed;
};
void PrintTo(const PlantedLink& c, std::ostream* out) { *out << c.name; }

class PlantedLinks : public testing::TestWithParam<PlantedLink> {};
// A link to no file is a missing source either way: the sources take the rows with a target.
class PlantedSourceLinks : public PlantedLinks {};

TEST_P(PlantedLinks, FollowedAsKernelWould)
{
    const PlantedLink& c = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give links other owners and run as nobody";
    const uid_t runner = c.runner == Runner::Root ? 0 : nobodyUser();
    test_support::TempFolder folder;
    ::chmod(folder.path().c_str(), 0755);
    const std::string shared = folder / "shared", elsewhere = folder / "elsewhere";
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
    ASSERT_EQ(::chown(elsewhere.c_str(), runner, static_cast<gid_t>(-1)), 0);
    const std::string target = elsewhere + "/book.html";
    const std::string link = shared + (c.linkFor == LinkFor::File ? "/page.html" : "/x");
    const std::string page = c.linkFor == LinkFor::File ? link : link + "/book.html";
    const std::string linkedTo = c.linkFor == LinkFor::File ? target : elsewhere;
    if (c.targetExists) {
        writeFile(target, Yesterday);
        ASSERT_EQ(::chown(target.c_str(), runner, static_cast<gid_t>(-1)), 0);
    }
    writeFile(folder / "input.txt", Source);
    ASSERT_EQ(::symlink(linkedTo.c_str(), link.c_str()), 0);
    const uid_t owner = c.linkOwner == LinkOwner::Runner ? runner : c.linkOwner == LinkOwner::Stranger ? Stranger : 0;
    ASSERT_EQ(::lchown(link.c_str(), owner, static_cast<gid_t>(-1)), 0);

    const ChildEnd end = runInChild([&] { return goOnce(folder / "input.txt", page, {button_code::Yes}); },
                                    c.runner == Runner::Nobody ? std::optional<uid_t>(runner) : std::nullopt);

    ASSERT_TRUE(end.exited) << testing::PrintToString(end);
    std::vector<std::string> prompts;
    if (c.targetExists && c.followed)
        prompts.push_back("Файл " + page + " уже существует!\r\nЗаменить его?" +
                          (c.linkFor == LinkFor::File ? "\r\nЭто ссылка: будет заменён файл " + target : ""));
    if (!c.followed) prompts.push_back(failureMessage(error_number::PermissionDenied));
    EXPECT_EQ(end.prompts, prompts);
    if (c.followed) {
        EXPECT_TRUE(sameBytes(readFile(target), model::pageFile({}, Source)));
    } else if (c.targetExists) {
        EXPECT_EQ(readFile(target), Yesterday);
    }
    char held[4096];
    const ssize_t length = ::readlink(link.c_str(), held, sizeof held);
    EXPECT_EQ(std::string(held, length > 0 ? static_cast<std::size_t>(length) : 0), linkedTo) << "the link changed";
    EXPECT_EQ(entriesIn(shared), std::vector<std::string>{std::string(nameOf(link))});
    EXPECT_EQ(entriesIn(elsewhere), c.followed || c.targetExists ? std::vector<std::string>{"book.html"}
                                                                 : std::vector<std::string>{});
}

// A source given through a link follows the page's rule: a planted link cannot make the run
// read another user's file (root's own, say) into a page that anyone may read.
TEST_P(PlantedSourceLinks, FollowTheSameRule)
{
    const PlantedLink& c = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give links other owners and run as nobody";
    const uid_t runner = c.runner == Runner::Root ? 0 : nobodyUser();
    test_support::TempFolder folder;
    ::chmod(folder.path().c_str(), 0755);
    const std::string shared = folder / "shared", pages = folder / "pages";
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    ASSERT_EQ(::mkdir(pages.c_str(), 0755), 0);
    ASSERT_EQ(::chown(pages.c_str(), runner, static_cast<gid_t>(-1)), 0);
    const std::string target = folder / "own.txt";
    const std::string link = shared + (c.linkFor == LinkFor::File ? "/book.txt" : "/x");
    const std::string source = c.linkFor == LinkFor::File ? link : link + "/own.txt";
    writeFile(target, Source, 0600);
    ASSERT_EQ(::chown(target.c_str(), runner, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::symlink(c.linkFor == LinkFor::File ? target.c_str() : folder.path().c_str(), link.c_str()), 0);
    const uid_t owner = c.linkOwner == LinkOwner::Runner ? runner : c.linkOwner == LinkOwner::Stranger ? Stranger : 0;
    ASSERT_EQ(::lchown(link.c_str(), owner, static_cast<gid_t>(-1)), 0);

    const ChildEnd end = runInChild([&] { return goOnce(source, pages + "/book.html", {}); },
                                    c.runner == Runner::Nobody ? std::optional<uid_t>(runner) : std::nullopt);

    ASSERT_TRUE(end.exited) << testing::PrintToString(end);
    EXPECT_EQ(end.prompts, c.followed ? std::vector<std::string>{}
                                      : std::vector<std::string>{failureMessage(error_number::PermissionDenied)});
    if (c.followed) {
        EXPECT_TRUE(sameBytes(readFile(pages + "/book.html"), model::pageFile({}, Source)));
    }
    EXPECT_EQ(entriesIn(pages), c.followed ? std::vector<std::string>{"book.html"} : std::vector<std::string>{});
}

constexpr PlantedLink PlantedLinkCases[] = {
    {"RootViaStrangersLink", Runner::Root, 01777, LinkOwner::Stranger, LinkFor::File, true, false},
    {"RootViaStrangersLinkToNoFileYet", Runner::Root, 01777, LinkOwner::Stranger, LinkFor::File, false, false},
    {"UserViaStrangersLinkToOwnFile", Runner::Nobody, 01777, LinkOwner::Stranger, LinkFor::File, true, false},
    {"UserViaOwnLink", Runner::Nobody, 01777, LinkOwner::Runner, LinkFor::File, true, true},
    {"UserViaFolderOwnersLink", Runner::Nobody, 01777, LinkOwner::FolderOwner, LinkFor::File, true, true},
    {"RootViaStrangersLinkIn1755", Runner::Root, 01755, LinkOwner::Stranger, LinkFor::File, true, true},
    {"RootViaStrangersLinkIn0777", Runner::Root, 0777, LinkOwner::Stranger, LinkFor::File, true, true},
    {"RootViaStrangersFolderLink", Runner::Root, 01777, LinkOwner::Stranger, LinkFor::Folder, true, false},
    {"RootViaStrangersFolderToNoFile", Runner::Root, 01777, LinkOwner::Stranger, LinkFor::Folder, false, false},
    {"UserViaStrangersFolderToOwn", Runner::Nobody, 01777, LinkOwner::Stranger, LinkFor::Folder, true, false},
    {"UserViaOwnFolderLink", Runner::Nobody, 01777, LinkOwner::Runner, LinkFor::Folder, true, true},
    {"UserViaFolderOwnersFolderLink", Runner::Nobody, 01777, LinkOwner::FolderOwner, LinkFor::Folder, true, true},
    {"RootViaStrangersFolderIn0777", Runner::Root, 0777, LinkOwner::Stranger, LinkFor::Folder, true, true},
};

std::vector<PlantedLink> withTargets(std::span<const PlantedLink> cases)
{
    std::vector<PlantedLink> kept;
    std::copy_if(cases.begin(), cases.end(), std::back_inserter(kept), [](const PlantedLink& c) { return c.targetExists; });
    return kept;
}

INSTANTIATE_TEST_SUITE_P(Shared, PlantedLinks, testing::ValuesIn(PlantedLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Shared, PlantedSourceLinks, testing::ValuesIn(withTargets(PlantedLinkCases)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability

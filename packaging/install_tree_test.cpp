// `cmake --install` of this build into a scratch root under /usr: the tree that a package or
// a user's own install gets.
#include "packaging/installed_tree.h"
#include "ui/help_document.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace quire::packaging {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string; no error is raised.
std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture installs nothing itself: the tests read one tree that has to be in place before they
// run, and since they share it they must leave it unchanged.
class InstallTree : public ::testing::Test {
protected:
    static fs::path root() { return QUIRE_INSTALL_ROOT; }
};

TEST_F(InstallTree, HoldsTheProgramHelpLauncherMenuEntryIconsAndDocuments)
{
    // Compares path, kind, mode and link target of each entry, so a newly installed file has to be
    // added to expectedTree as well.
    EXPECT_EQ(treeUnder(root()), expectedTree());
}

TEST_F(InstallTree, LauncherLeadsToTheProgramWithTheBuiltHelpBesideIt)
{
    const fs::path program = root() / "usr/lib/quire-press/quire-press";
    // canonical follows the link to the real file and throws if it leads nowhere. The link has to
    // stay inside the scratch root: an absolute target under /usr would lead out of it.
    EXPECT_EQ(fs::canonical(root() / "usr/bin/quire-press"), fs::canonical(program));
    EXPECT_EQ(bytesOf(program.parent_path() / "help.chm"), bytesOf(fs::path(QUIRE_BUILD_DIR) / "help.chm"));
}

TEST_F(InstallTree, HtmlHelpIsTheHelpsOwnPagesWhereTheProgramLooksForThem)
{
    const fs::path program = root() / "usr/lib/quire-press";
    // Resolving both sides compares the file reached, whatever links or ".." steps the way from
    // the program's folder takes.
    EXPECT_EQ(fs::canonical(program / HtmlHelpFromProgramFolder), fs::canonical(root() / "usr/share/doc/quire-press/html/index.html"));
    for (const char* page : HelpPages) {
        // A page the build fills in is installed as filled.
        const fs::path filled = fs::path(QUIRE_HELP_FILLED_DIR) / page;
        // The filled copy wins where there is one; a page without one must equal its source byte
        // for byte.
        const fs::path written = fs::exists(filled) ? filled : fs::path(QUIRE_HELP_SOURCE_DIR) / page;
        EXPECT_EQ(bytesOf(root() / "usr/share/doc/quire-press/html" / page), bytesOf(written)) << page;
    }
}

TEST_F(InstallTree, CopyrightGrantsTheGplInDebiansMachineReadableForm)
{
    const std::string copyright = bytesOf(root() / "usr/share/doc/quire-press/copyright");
    // The format line has to be the very first of the file, hence starts_with and not a search.
    EXPECT_TRUE(copyright.starts_with("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    // The leading newline ties the match to the start of a line, and the three fields must follow
    // each other directly.
    EXPECT_NE(copyright.find("\nFiles: *\nCopyright: 2026 Quire Press\nLicense: GPL-3+\n"), std::string::npos);
    // The blank line before it makes this a licence paragraph of its own, whose text lines are
    // indented by one space.
    EXPECT_NE(copyright.find("\n\nLicense: GPL-3+\n This program is free software"), std::string::npos);
    EXPECT_NE(copyright.find("\"/usr/share/common-licenses/GPL-3\""), std::string::npos);
    EXPECT_NE(copyright.find("Source: " QUIRE_HOME_PAGE_SETTING "\n"), std::string::npos);
    // An unfilled setting keeps its @ signs. The contact address has one of its own, so the first
    // @ in the file must be the one in that address.
    EXPECT_EQ(copyright.find('@'), copyright.find("@quire-press.example")) << "a setting left unfilled";
    // The tree's own LICENSE is that licence's full text, as Debian ships it.
    if (fs::exists("/usr/share/common-licenses/GPL-3")) {
        // Compared only on a machine that has Debian's copy of the licence.
        EXPECT_EQ(bytesOf(fs::path(QUIRE_SOURCE_DIR) / "LICENSE"), bytesOf("/usr/share/common-licenses/GPL-3"));
    }
}

TEST_F(InstallTree, AppStreamRecordNamesTheMenuEntryTheLicenceAndTheHomePage)
{
    const std::string record = bytesOf(root() / "usr/share/metainfo/example.quire_press.quire_press.metainfo.xml");
    EXPECT_NE(record.find("<id>example.quire_press.quire_press</id>"), std::string::npos);
    EXPECT_NE(record.find("<launchable type=\"desktop-id\">quire-press.desktop</launchable>"), std::string::npos);
    // The launchable id above is the file name of the menu entry, so that file must be installed
    // under exactly this name.
    EXPECT_TRUE(fs::is_regular_file(root() / "usr/share/applications/quire-press.desktop"));
    EXPECT_NE(record.find("<project_license>GPL-3.0-or-later</project_license>"), std::string::npos);
    EXPECT_NE(record.find("<url type=\"homepage\">" QUIRE_HOME_PAGE_SETTING "</url>"), std::string::npos);
    // The match stops after the version's closing quote, since further attributes may follow in
    // the tag.
    EXPECT_NE(record.find("<release version=\"" QUIRE_VERSION "\""), std::string::npos);
    // This record holds no address, so a single @ anywhere is a failure.
    EXPECT_EQ(record.find('@'), std::string::npos) << "a setting left unfilled";
}

TEST_F(InstallTree, MenuEntryHandsTheFileToTheLauncherAndShowsTheThemeIcon)
{
    QSettings entry(QString::fromStdString((root() / "usr/share/applications/quire-press.desktop").string()),
                    QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    const std::string exec = entry.value("Exec").toString().toStdString();
    // "quire-press %f" is cut at index 11, leaving "quire-press"; without a space the whole value
    // is the command.
    const std::string command = exec.substr(0, exec.find(' '));
    // is_regular_file follows links, so the launcher passes only if it leads to a real file.
    EXPECT_TRUE(fs::is_regular_file(root() / "usr/bin" / command)) << "Exec=" << exec << " is not on the PATH";
    // One local file, which "Open with" offers for plain text.
    EXPECT_EQ(exec, command + " %f");
    // The whole line is matched, so a second type in the list would fail too.
    EXPECT_NE(bytesOf(root() / "usr/share/applications/quire-press.desktop").find("\nMimeType=text/plain;\n"),
              std::string::npos);
    // The entry gives the icon's bare name; folder and extension are added here, as a theme lookup
    // does.
    const std::string icon = entry.value("Icon").toString().toStdString();
    for (int size : IconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const QImage picture(QString::fromStdString((root() / "usr/share/icons/hicolor" / folder / "apps" / (icon + ".png")).string()));
        // For size 16 the folder is "16x16". A missing or unreadable picture loads as a null image
        // of size 0 by 0, so it fails here as well.
        EXPECT_EQ(picture.size(), QSize(size, size)) << folder << " holds no " << icon << ".png of its size";
    }
    EXPECT_TRUE(fs::is_regular_file(root() / "usr/share/icons/hicolor/scalable/apps" / (icon + ".svg")));
}

TEST_F(InstallTree, MenuEntrySpeaksRussianAsWell)
{
    // QSettings reads no localized keys: the entry's own lines, key=value.
    std::map<std::string, std::string> keys;
    std::istringstream lines(bytesOf(root() / "usr/share/applications/quire-press.desktop"));
    // Only the first equals sign splits, so a value may hold more of them. Lines without one, such
    // as the group's heading, are passed over.
    for (std::string line; std::getline(lines, line);)
        if (const auto equals = line.find('='); equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
    for (const std::string key : {"Name", "GenericName", "Comment", "Keywords"}) {
        // Looking up an absent key in the map adds it with an empty value, so a missing key and an
        // empty one fail alike.
        EXPECT_FALSE(keys[key].empty()) << key;
        EXPECT_FALSE(keys[key + "[ru]"].empty()) << key << "[ru]";
    }
    // Semicolons end the items of a keyword list, so the word has to stand at the end of an item.
    EXPECT_THAT(keys["Keywords[ru]"], ::testing::HasSubstr("книга;"));
    EXPECT_THAT(keys["Comment[ru]"], ::testing::HasSubstr("HTML"));
}

}  // namespace
}  // namespace quire::packaging

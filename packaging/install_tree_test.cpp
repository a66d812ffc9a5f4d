// `cmake --install` of this build into a scratch root under /usr: the tree that a package or
// a user's own install gets.
#include "packaging/installed_tree.h"
#include "ui/help_document.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quire::packaging {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InstallTree : public ::testing::Test {
protected:
    static fs::path root() { return QUIRE_INSTALL_ROOT; }
};

TEST_F(InstallTree, HoldsTheProgramItsHelpTheLauncherTheMenuEntryTheIconsAndTheDocuments)
{
    EXPECT_EQ(treeUnder(root()), expectedTree());
}

TEST_F(InstallTree, LauncherLeadsToTheProgramWithTheBuiltHelpBesideIt)
{
    const fs::path program = root() / "usr/lib/quire-press/quire-press";
    EXPECT_EQ(fs::canonical(root() / "usr/bin/quire-press"), fs::canonical(program));
    EXPECT_EQ(bytesOf(program.parent_path() / "help.chm"), bytesOf(fs::path(QUIRE_BUILD_DIR) / "help.chm"));
}

TEST_F(InstallTree, HtmlHelpIsTheHelpsOwnPagesWhereTheProgramLooksForThem)
{
    const fs::path program = root() / "usr/lib/quire-press";
    EXPECT_EQ(fs::canonical(program / HtmlHelpFromProgramFolder), fs::canonical(root() / "usr/share/doc/quire-press/html/index.html"));
    for (const char* page : HelpPages)
        EXPECT_EQ(bytesOf(root() / "usr/share/doc/quire-press/html" / page), bytesOf(fs::path(QUIRE_HELP_SOURCE_DIR) / page)) << page;
}

TEST_F(InstallTree, MenuEntryStartsTheLauncherWithTheFileHandedOverAndShowsTheThemeIcon)
{
    QSettings entry(QString::fromStdString((root() / "usr/share/applications/quire-press.desktop").string()),
                    QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    const std::string exec = entry.value("Exec").toString().toStdString();
    const std::string command = exec.substr(0, exec.find(' '));
    EXPECT_TRUE(fs::is_regular_file(root() / "usr/bin" / command)) << "Exec=" << exec << " is not on the PATH";
    // One local file, which "Open with" offers for plain text.
    EXPECT_EQ(exec, command + " %f");
    EXPECT_NE(bytesOf(root() / "usr/share/applications/quire-press.desktop").find("\nMimeType=text/plain;\n"),
              std::string::npos);
    const std::string icon = entry.value("Icon").toString().toStdString();
    for (int size : IconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const QImage picture(QString::fromStdString((root() / "usr/share/icons/hicolor" / folder / "apps" / (icon + ".png")).string()));
        EXPECT_EQ(picture.size(), QSize(size, size)) << folder << " holds no " << icon << ".png of its size";
    }
    EXPECT_TRUE(fs::is_regular_file(root() / "usr/share/icons/hicolor/scalable/apps" / (icon + ".svg")));
}

}  // namespace
}  // namespace quire::packaging

// The documents folder follows the desktop's user-dirs.dirs, falls back to ~/Documents, and
// to the home folder where neither exists.
#include "platform/qt/documents_folder.h"

#include "tests/support/temp_folder.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace quire {
namespace {

namespace fs = std::filesystem;

TEST(DocumentsFolder, IsDesktopsDocumentsFolderWhereItExistsElseTheHomeFolder)
{
    struct Case {
        const char* what;
        std::optional<std::string> userDirsLine;  ///< the line of user-dirs.dirs, if the file exists
        std::vector<std::string> folders;         ///< made below the home folder
        std::string expected;                     ///< below the home folder; "" is the home folder itself
    };
    const Case cases[] = {
        {"a desktop that names it", R"(XDG_DOCUMENTS_DIR="$HOME/Документы")", {"Документы", "Documents"}, "/Документы"},
        {"named but never made", R"(XDG_DOCUMENTS_DIR="$HOME/Документы")", {"Documents"}, ""},
        {"no user-dirs.dirs, ~/Documents made", std::nullopt, {"Documents"}, "/Documents"},
        {"no user-dirs.dirs, no ~/Documents", std::nullopt, {}, ""},
        {"the desktop turned it off", R"(XDG_DOCUMENTS_DIR="$HOME/")", {"Documents"}, ""},
    };
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempFolder home;
        qputenv("HOME", QByteArray::fromStdString(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        fs::create_directory(home / ".config");
        if (c.userDirsLine) home.write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\n" + *c.userDirsLine + "\n");
        for (const std::string& folder : c.folders) fs::create_directory(home / folder);
        EXPECT_EQ(documentsFolder(), home.path() + c.expected);
    }
    qputenv("HOME", oldHome);
    if (oldConfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", oldConfig);
}

}  // namespace
}  // namespace quire

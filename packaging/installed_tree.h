#pragma once
// The tree that the install lays out under its prefix, as the tests of the install and of
// the Debian package expect it and as they find it.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quire::packaging {

struct TreeEntry {
    enum Kind { Folder, File, Link };
    std::string path;        ///< relative to the prefix's parent: "usr/bin/quire-press"
    Kind kind;
    unsigned mode;           ///< the permission bits; 0777 for a link
    std::string linkTarget;  ///< what a link says, as written

    bool operator==(const TreeEntry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TreeEntry& entry);

/// The sizes of the icon in the hicolor theme; the scalable one comes besides.
inline constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

/// The help's pages and their style sheet, as HTML beside the other documents.
inline constexpr const char* HelpPages[] = {
    "colours.html", "command-line.html", "help.css",   "indent.html", "index.html", "keys.html", "links.html",
    "messages.html", "page.html",        "paths.html", "run.html",    "source.html", "text.html", "window.html",
};

/// Every folder, file and link of an install under /usr, sorted by path.
std::vector<TreeEntry> expectedTree();
/// What lies under the folder, sorted by path; paths relative to it.
std::vector<TreeEntry> treeUnder(const std::filesystem::path& root);

}  // namespace quire::packaging

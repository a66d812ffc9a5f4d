/*
 * Produces the two listings that an install test compares, one worked out from a fixed list of
 * leaves and one read from the disk, and prints an entry readably when they differ. Folders are
 * not written down but derived from the leaves. Both listings are sorted by path because vectors
 * are equal only in the same order, and a directory walk promises none.
 */
#include "packaging/installed_tree.h"

#include <algorithm>
#include <set>

namespace quire::packaging {

std::ostream& operator<<(std::ostream& out, const TreeEntry& entry)
{
    // Indexed by the kind's number, so the words must stay in the order of the enum.
    static const char* const kinds[] = {"folder", "file", "link"};
    // Gives, for instance, "link usr/bin/quire-press 0777 -> ../lib/quire-press/quire-press". The
    // octal setting sticks to the stream, hence the return to decimal.
    out << kinds[entry.kind] << " " << entry.path << " 0" << std::oct << entry.mode << std::dec;
    if (entry.kind == TreeEntry::Link) out << " -> " << entry.linkTarget;
    return out;
}

std::vector<TreeEntry> expectedTree()
{
    std::vector<TreeEntry> leaves = {
        {"usr/lib/quire-press/quire-press", TreeEntry::File, 0755, ""},
        {"usr/lib/quire-press/quire-press-window", TreeEntry::File, 0755, ""},
        {"usr/lib/quire-press/help.chm", TreeEntry::File, 0644, ""},
        {"usr/bin/quire-press", TreeEntry::Link, 0777, "../lib/quire-press/quire-press"},
        {"usr/share/applications/quire-press.desktop", TreeEntry::File, 0644, ""},
        {"usr/share/icons/hicolor/scalable/apps/quire-press.svg", TreeEntry::File, 0644, ""},
        {"usr/share/man/man1/quire-press.1.gz", TreeEntry::File, 0644, ""},
        {"usr/share/bash-completion/completions/quire-press", TreeEntry::File, 0644, ""},
        {"usr/share/doc/quire-press/copyright", TreeEntry::File, 0644, ""},
        {"usr/share/doc/quire-press/changelog.gz", TreeEntry::File, 0644, ""},
        {"usr/share/metainfo/example.quire_press.quire_press.metainfo.xml", TreeEntry::File, 0644, ""},
    };
    for (const char* page : HelpPages)
        leaves.push_back({std::string("usr/share/doc/quire-press/html/") + page, TreeEntry::File, 0644, ""});
    for (int size : IconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        leaves.push_back({"usr/share/icons/hicolor/" + folder + "/apps/quire-press.png", TreeEntry::File, 0644, ""});
    }
    std::set<std::string> folders;
    // "usr/bin/quire-press" yields "usr/bin", then "usr", then an empty path that ends the loop.
    // This relies on relative leaves: the parent of "/" is "/" again. The set keeps a folder
    // shared by several leaves from being listed twice.
    for (const TreeEntry& leaf : leaves)
        for (auto folder = std::filesystem::path(leaf.path).parent_path(); !folder.empty(); folder = folder.parent_path())
            folders.insert(folder.string());
    std::vector<TreeEntry> tree = leaves;
    for (const std::string& folder : folders) tree.push_back({folder, TreeEntry::Folder, 0755, ""});
    std::sort(tree.begin(), tree.end(), [](const TreeEntry& a, const TreeEntry& b) { return a.path < b.path; });
    return tree;
}

std::vector<TreeEntry> treeUnder(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    std::vector<TreeEntry> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // Asks about the entry itself; following links would report the launcher as a plain file
        // with its target's mode.
        const fs::file_status status = entry.symlink_status();
        const std::string path = entry.path().lexically_relative(root).string();
        // The mask keeps the set-user, set-group and sticky bits besides the usual nine, so an
        // unexpected one shows up as a difference.
        const auto mode = static_cast<unsigned>(status.permissions()) & 07777;
        if (fs::is_symlink(status))
            tree.push_back({path, TreeEntry::Link, mode, fs::read_symlink(entry.path()).string()});
        else if (fs::is_directory(status))
            tree.push_back({path, TreeEntry::Folder, mode, ""});
        else
            tree.push_back({path, TreeEntry::File, mode, ""});
    }
    std::sort(tree.begin(), tree.end(), [](const TreeEntry& a, const TreeEntry& b) { return a.path < b.path; });
    return tree;
}

}  // namespace quire::packaging

#pragma once
// Which file a write to a page path lands in. The links of the page's own name are followed
// by hand, so that the page can be written beside its real file; they are followed only
// where the kernel's fs.protected_symlinks would follow them, whatever that switch says on
// this machine, so that a link planted in a shared folder cannot aim a write elsewhere.
#include <string>

namespace quire {

/// The path with the links of its last name followed to the file they lead to. In a
/// world-writable sticky folder only a link owned by this user or by the folder's owner is
/// followed; any other raises 70, and 75 is raised after 40 links.
std::string followPageLinks(const std::string& path);

}  // namespace quire

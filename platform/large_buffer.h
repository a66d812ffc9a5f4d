#pragma once
// A book's source and its page are each read or built once, start to end, into one buffer of
// tens of megabytes. In pages of 4 KiB the kernel's faults to hand out and clear that memory
// cost more than the conversion itself (about 5,000 of them for a 9 MB novel); where the
// system gives transparent huge pages only to those who ask (Debian's default, "madvise"),
// asking makes that a few dozen. The POSIX implementation is platform/posix/huge_pages.cpp.
#include <cstddef>
#include <string>

namespace quire {

/// Reserves room for at least bytes in text, keeping what it holds, and asks the system to
/// back every whole huge page inside that room with a huge page; the room's ends, which
/// other memory may share, are left as they are.
void reserveLargeBuffer(std::string& text, std::size_t bytes);

}  // namespace quire

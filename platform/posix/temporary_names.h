#pragma once
// The hidden names a page in the making takes beside the page. Each says whose it is: the
// machine's boot, the writing process and that process's start, so that a name a killed
// writer left is told from one a live writer still holds, and removed by a later write.
#include <string>
#include <string_view>

namespace quire {

/// A new hidden name beside the page for this process's page in the making.
std::string temporaryName(std::string_view page);

/// Removes, once per process and folder, the temporary files of this program in the folder
/// that are this user's and whose writer is gone (ended, or of an earlier boot). A folder
/// that cannot be listed or a writer that cannot be told keeps its files.
void removeLeftovers(int folder);

}  // namespace quire

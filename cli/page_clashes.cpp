#include "cli/page_clashes.h"

#include "cli/book_run.h"
#include "platform/path_parts.h"
#include "platform/posix/real_path.h"

#include <string>
#include <unordered_map>

namespace quire::cli {
namespace {

/// The page's file as one name: the path with its links followed where the page exists,
/// else its folder's real path and its name; the path as given where neither is known.
std::string fileOfPage(const std::string& page)
{
    if (std::string whole = realPath(page); !whole.empty()) return whole;
    const std::string folder = realPath(folderOf(page));
    return folder.empty() ? page : folder + "/" + std::string(nameOf(page));
}

}  // namespace

void refusePageClashes(const ConvertOptions& options)
{
    std::unordered_map<std::string, const std::string*> sourceOf;
    for (const std::string& source : options.sources) {
        const std::string page = pagePathFor(options, source);
        if (page == StandardStream) continue;
        const auto [it, added] = sourceOf.emplace(fileOfPage(page), &source);
        if (!added) throw UsageError(UsageError::Kind::OnePageForTwo, *it->second, source, page);
    }
}

}  // namespace quire::cli

#include "core/page_path.h"

namespace quire {

namespace {
constexpr std::string_view PageExtension = ".html";
}  // namespace

std::string pagePathReplacingExtension(std::string_view sourcePath)
{
    const std::size_t nameStart = sourcePath.rfind('/') + 1;  // 0 when there is no folder
    const std::size_t dot = sourcePath.rfind('.');
    // A leading dot hides a file; it begins no extension.
    const bool extension = dot != std::string_view::npos && dot > nameStart;
    return std::string(sourcePath.substr(0, extension ? dot : sourcePath.size())) + std::string(PageExtension);
}

}  // namespace quire

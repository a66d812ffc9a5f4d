#include "platform/open_file_record.h"

#include "platform/counted_text.h"
#include "platform/path_parts.h"

namespace quire {
namespace {

// The text padded with NUL characters to a buffer of `size` characters, or nothing when
// the text and one NUL do not fit.
std::optional<std::string> paddedBuffer(std::string_view text, std::uint32_t size)
{
    const std::size_t length = characterCount(text);
    if (length + 1 > size) return std::nullopt;
    std::string buffer(text);
    buffer.append(size - length, '\0');
    return buffer;
}

// Where the extension starts, as the system dialog counts it: after the name's last dot,
// at the path's end when the name has no dot, 0 when the name ends in one.
std::uint16_t extensionOffset(std::string_view path, std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return static_cast<std::uint16_t>(characterCount(path));
    if (dot + 1 == name.size()) return 0;
    const std::size_t nameStart = path.size() - name.size();
    return static_cast<std::uint16_t>(characterCount(path.substr(0, nameStart + dot + 1)));
}

}  // namespace

std::vector<FileFilter> filterList(const OPENFILENAME& record)
{
    std::vector<FileFilter> filters;
    if (!record.lpstrFilter) return filters;
    std::string_view rest = *record.lpstrFilter;
    while (!rest.empty() && rest.front() != '\0') {
        const auto descriptionEnd = rest.find('\0');
        if (descriptionEnd == std::string_view::npos) break;
        const std::string_view afterDescription = rest.substr(descriptionEnd + 1);
        const auto patternEnd = afterDescription.find('\0');
        if (patternEnd == std::string_view::npos) break;
        filters.push_back({std::string(rest.substr(0, descriptionEnd)),
                           std::string(afterDescription.substr(0, patternEnd))});
        rest = afterDescription.substr(patternEnd + 1);
    }
    return filters;
}

std::uint32_t openingFilterIndex(const OPENFILENAME& record, std::size_t filterCount)
{
    if (filterCount == 0) return 0;
    return record.nFilterIndex >= 1 && record.nFilterIndex <= filterCount ? record.nFilterIndex : 1;
}

std::string_view textMember(const std::optional<std::string>& member)
{
    return member ? beforeFirstNul(*member) : std::string_view();
}

bool writeChosenFile(OPENFILENAME& record, std::string_view path, std::uint32_t filterIndex)
{
    if (!record.lpstrFile) return false;
    const std::string_view name = nameOf(path);
    const std::optional<std::string> file = paddedBuffer(path, record.nMaxFile);
    if (!file) return false;
    std::optional<std::string> title;
    if (record.lpstrFileTitle) {
        title = paddedBuffer(name, record.nMaxFileTitle);
        if (!title) return false;
    }
    record.lpstrFile = file;
    if (title) record.lpstrFileTitle = title;
    record.nFilterIndex = filterIndex;
    record.nFileOffset = static_cast<std::uint16_t>(characterCount(path.substr(0, path.size() - name.size())));
    record.nFileExtension = extensionOffset(path, name);
    return true;
}

}  // namespace quire

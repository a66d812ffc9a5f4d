#pragma once
// Reading an OPENFILENAME record and writing a chosen file back into it, as the system
// dialog does; every open-file dialog, real or scripted, goes through these.
#include "platform/open_file_dialog.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quire {

struct FileFilter {
    std::string description;  ///< what the dialog shows
    std::string pattern;      ///< one or more patterns, separated by ';'
};

/// The filters of lpstrFilter in order, up to its closing empty description.
std::vector<FileFilter> filterList(const OPENFILENAME& record);
/// The 1-based filter the dialog opens with: nFilterIndex when it names one, else the first; 0 without filters.
std::uint32_t openingFilterIndex(const OPENFILENAME& record, std::size_t filterCount);
/// A text member up to its first NUL; empty when absent.
std::string_view textMember(const std::optional<std::string>& member);
/// Writes the chosen path, its name, offsets and filter back; false, and nothing written, when
/// lpstrFile is absent or the path or the name does not fit its buffer with a NUL behind it.
bool writeChosenFile(OPENFILENAME& record, std::string_view path, std::uint32_t filterIndex);

}  // namespace quire

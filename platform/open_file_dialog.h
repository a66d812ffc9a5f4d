#pragma once
// The system open-file dialog in its call form. Text members are UTF-8 buffers, NUL-padded
// to their buffer size; an absent text is std::nullopt. Sizes and offsets count characters
// (code points), as the program's texts do, so a path is never squeezed into a code page.
#include "platform/window_handle.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quire {

struct OPENFILENAME {
    std::uint32_t lStructSize = 0;
    HWND hwndOwner = nullptr;
    void* hInstance = nullptr;
    std::optional<std::string> lpstrFilter;        ///< description NUL pattern NUL ... NUL NUL
    std::optional<std::string> lpstrCustomFilter;  ///< a typed filter; this dialog keeps none
    std::uint32_t nMaxCustFilter = 0;
    std::uint32_t nFilterIndex = 0;                ///< 1-based filter; 0 opens with the first
    std::optional<std::string> lpstrFile;          ///< initial name in, chosen path out
    std::uint32_t nMaxFile = 0;
    std::optional<std::string> lpstrFileTitle;     ///< the chosen file's name out
    std::uint32_t nMaxFileTitle = 0;
    std::optional<std::string> lpstrInitialDir;
    std::optional<std::string> lpstrTitle;
    std::uint32_t Flags = 0;
    std::uint16_t nFileOffset = 0;                 ///< where the name starts in the path
    std::uint16_t nFileExtension = 0;              ///< where the extension starts; see writeChosenFile
    std::optional<std::string> lpstrDefExt;
    std::intptr_t lCustData = 0;
    void* lpfnHook = nullptr;
    std::optional<std::string> lpTemplateName;
};

/// The size the 8-bit record announces in lStructSize.
inline constexpr std::uint32_t OPENFILENAME_SIZE_VERSION_400 = 76;
inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x4;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x1000;

class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;
    /// Shows the dialog modally; nonzero with the chosen path in lpstrFile, 0 on cancel or failure.
    virtual std::int32_t GetOpenFileNameA(OPENFILENAME& record) = 0;
};

}  // namespace quire

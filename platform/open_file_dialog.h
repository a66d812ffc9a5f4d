#pragma once
// The system open-file dialog in its call form. Text members are UTF-8 buffers whose
// length is the buffer size (NUL-padded); an absent text is std::nullopt.
#include "platform/window_handle.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quire {

struct OPENFILENAME {
    std::uint32_t lStructSize = 0;
    HWND hwndOwner = nullptr;
    void* hInstance = nullptr;
    std::optional<std::string> lpstrFilter;
    std::optional<std::string> lpstrCustomFilter;
    std::uint32_t nMaxCustFilter = 0;
    std::uint32_t nFilterIndex = 0;
    std::optional<std::string> lpstrFile;
    std::uint32_t nMaxFile = 0;
    std::optional<std::string> lpstrFileTitle;
    std::uint32_t nMaxFileTitle = 0;
    std::optional<std::string> lpstrInitialDir;
    std::optional<std::string> lpstrTitle;
    std::uint32_t Flags = 0;
    std::uint16_t nFileOffset = 0;
    std::uint16_t nFileExtension = 0;
    std::optional<std::string> lpstrDefExt;
    std::intptr_t lCustData = 0;
    void* lpfnHook = nullptr;
    std::optional<std::string> lpTemplateName;
};

inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x4;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x1000;

class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;
    /// Shows the dialog modally; nonzero with the chosen path in lpstrFile, 0 on cancel or failure.
    virtual std::int32_t GetOpenFileNameA(OPENFILENAME& record) = 0;
};

}  // namespace quire

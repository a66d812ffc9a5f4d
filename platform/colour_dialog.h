#pragma once
// The system colour dialog in its 8-bit call form.
#include "platform/window_handle.h"

#include <cstdint>

namespace quire {

/// Record handed to ChooseColorA; colours are laid out 0x00BBGGRR.
struct CHOOSECOLOR {
    std::uint32_t lStructSize = 0;
    HWND hwndOwner = nullptr;
    void* hInstance = nullptr;
    std::uint32_t rgbResult = 0;
    std::uint32_t* lpCustColors = nullptr;  ///< 16 custom colour slots
    std::uint32_t Flags = 0;
    std::intptr_t lCustData = 0;
    void* lpfnHook = nullptr;
    const char* lpTemplateName = nullptr;
};

class ColourDialog {
public:
    virtual ~ColourDialog() = default;
    /// Shows the dialog modally; nonzero with rgbResult and the slots written back on OK, 0 otherwise.
    virtual std::int32_t ChooseColorA(CHOOSECOLOR& record) = 0;
};

}  // namespace quire

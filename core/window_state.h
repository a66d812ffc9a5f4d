#pragma once
// The variables the main window holds for its whole life. Counts and positions are 64-bit
// so that no source that fits in memory overflows them.
#include <array>
#include <cstdint>
#include <string>

namespace quire {

struct WindowState {
    std::int64_t LinesLeft = 0;      ///< paragraph countdown shown in the caption
    std::string SourceText;          ///< the whole source during a run (windows-1251)
    std::int64_t ScanPos = 0;        ///< 1-based start of the next paragraph
    std::int64_t BreakPos = 0;       ///< 1-based start of the next line end, 0 when none
    std::string PageHtml;            ///< the page built so far (windows-1251)
    std::string PromptText;          ///< the overwrite question (UTF-8)
    std::int32_t PromptAnswer = 0;   ///< its answer, 6 for Yes
    bool Stopped = false;            ///< true while idle or once a stop was asked
    std::string BackgroundAttr;      ///< the body's background attribute (UTF-8)
    std::array<std::uint8_t, 64> CustomColors{};  ///< the colour dialog's 16 custom slots
    std::int16_t PickR = 0;          ///< red of the last chosen colour
    std::int16_t PickG = 0;          ///< green of the last chosen colour
    std::int16_t PickB = 0;          ///< blue of the last chosen colour
};

}  // namespace quire

#pragma once
// The variables of a run that the main window holds for its whole life, with their values
// after start-up and the release of a run's texts. Counts and positions are 64-bit so that
// no source that fits in memory overflows them.
#include <cstdint>
#include <string>
#include <string_view>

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

    /// Idle, as start-up leaves it: LinesLeft 1, Stopped, BackgroundAttr built from the picture name.
    void start(std::string_view pictureName);
    /// Empties SourceText and PageHtml and gives their memory back, as the end of every run does.
    void releaseRunTexts();
};

}  // namespace quire

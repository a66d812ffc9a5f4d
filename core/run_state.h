#pragma once
// The working variables of a conversion run, with their idle values. The run owns them for
// as long as it lives (the window's run for the window's whole life) and lends them out to
// be read only. Counts and positions are 64-bit so that no source that fits in memory
// overflows them.
#include <cstdint>
#include <string>

namespace quire {

struct RunState {
    std::int64_t LinesLeft = 1;      ///< paragraph countdown shown in the caption; 1 while idle
    std::string SourceText;          ///< the whole source during a run (windows-1251)
    std::int64_t ScanPos = 0;        ///< 1-based start of the next paragraph
    std::int64_t BreakPos = 0;       ///< 1-based start of the next line end, 0 when none
    std::string PageHtml;            ///< the page built and not yet sent to its file (windows-1251)
    bool Stopped = true;             ///< true while idle or once a stop was asked

    /// Empties SourceText and PageHtml and gives their memory back, as the end of every run does.
    void releaseRunTexts();
};

}  // namespace quire

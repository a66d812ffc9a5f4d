#pragma once
// What came of one conversion run, as the run itself returns it: each front end shows it in
// its own way, and none has to work it out from what the run left behind.
#include "platform/source_decoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quire {

/// The ways a run ends.
enum class RunEnd {
    Written,       ///< the page was written whole (also after a Stop in the last pass)
    Declined,      ///< the overwrite question was answered No: nothing written
    Stopped,       ///< a stop took effect before the last pass: nothing written
    Failed,        ///< an error broke the run off; it has been reported
    Refused,       ///< the page would have replaced its own source: refused with a message, nothing written
    PageAppeared,  ///< another program made the page after the check found none: theirs was kept, as a No
                   ///< keeps it, and reported like a failure (error 58)
};

/// True when the end had a message of its own, so no "Готово..." follows it.
constexpr bool endedWithMessage(RunEnd end)
{
    return end == RunEnd::Failed || end == RunEnd::Refused || end == RunEnd::PageAppeared;
}

struct RunOutcome {
    RunEnd end = RunEnd::Failed;
    std::string pagePath;   ///< the page the run wrote, or would have written (UTF-8)
    int errorNumber = 0;    ///< Failed, PageAppeared: the error's number
    std::string_view errorText;  ///< Failed, PageAppeared: the error's description (UTF-8, static)
    std::optional<SourceReading> reading;  ///< what the source was read as, once it was read
    /// The book taken as markup: the line (from 1) of the first of its text a browser would
    /// hide, when it has any; the page is as the book's lines have it all the same.
    std::optional<std::int64_t> hiddenTextLine;
};

}  // namespace quire

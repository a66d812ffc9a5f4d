#pragma once
// What came of one conversion run, as the run itself returns it: each front end shows it in
// its own way, and none has to work it out from what the run left behind.
#include "platform/source_decoding.h"

#include <optional>
#include <string>

namespace quire {

/// The four ways a run ends.
enum class RunEnd {
    Written,   ///< the page was written whole (also after a Stop in the last pass)
    Declined,  ///< the overwrite question was answered No: nothing written
    Stopped,   ///< a stop took effect before the last pass: nothing written
    Failed,    ///< an error broke the run off; it has been reported
};

struct RunOutcome {
    RunEnd end = RunEnd::Failed;
    std::string pagePath;   ///< the page the run wrote, or would have written (UTF-8)
    int errorNumber = 0;    ///< Failed: the error's number
    std::string errorText;  ///< Failed: the error's description (UTF-8)
    std::optional<SourceReading> reading;  ///< what the source was read as, once it was read
};

}  // namespace quire

#pragma once
// Who watches a conversion run: the run tells it when it has read and counted the source,
// after every pass, and how it ended. Each front end draws the run its own way from these.
#include "core/run_outcome.h"

#include <cstdint>

namespace quire {

class RunListener {
public:
    virtual ~RunListener() = default;
    /// The source is read and counted: its length in the page's code page and its paragraphs.
    virtual void started(std::int64_t bytes, std::int64_t lines) = 0;
    /// One pass is done; this many paragraphs are left to go.
    virtual void advanced(std::int64_t linesLeft) = 0;
    /// The run has ended; its texts are released and it is idle again.
    virtual void finished(const RunOutcome& outcome) = 0;
};

}  // namespace quire

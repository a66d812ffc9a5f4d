#pragma once
// End as both front doors take it: the process leaves at once.
#include "platform/program_end.h"

namespace quire {

/// Leaves the process at once: nothing after the call runs, no page is written.
class ImmediateProgramEnd : public ProgramEnd {
public:
    [[noreturn]] void end() override;
};

}  // namespace quire

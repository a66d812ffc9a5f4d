#pragma once
// Stops the program at once, wherever it is, also from inside an event pump during a run.
namespace quire {

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    /// Ends the program; never returns to the caller.
    [[noreturn]] virtual void end() = 0;
};

}  // namespace quire

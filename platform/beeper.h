#pragma once
// The system's default sound.
namespace quire {

class Beeper {
public:
    virtual ~Beeper() = default;
    /// Sounds the default beep.
    virtual void beep() = 0;
};

}  // namespace quire

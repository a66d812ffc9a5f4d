#pragma once
// The run's event pump on Qt. A run pumps before every paragraph, a million times for a
// million short paragraphs, and a whole QCoreApplication::processEvents costs a poll() system
// call and the dispatcher's bookkeeping, about 1.5 µs, even when nothing waits: more than the
// paragraph itself. Qt 6 has no public way to ask whether input waits (the window system's
// events are read by the platform plugin's own thread into its own queue, and the dispatchers
// keep their wake-up flags private), but it keeps the posted events in user space. So every
// pump delivers the posted events, exact and without a system call, and the whole pump, which
// also takes the window system's input, the due timers and the sockets, runs whenever a
// millisecond has passed since it last ran, as the kernel's coarse clock tells it: at the
// next tick of that clock, within 1 to 4 ms. A source is read on a thread of its own while the
// window sleeps in its event loop, so that a read that never ends (a pipe, a hung network
// file system) cannot freeze the window.
#include "platform/event_pump.h"

#include <chrono>

namespace quire {

class QtEventPump : public EventPump {
public:
    /// The least time between two looks at the window system's input and the timers during a
    /// run; the coarse clock's tick may make it longer.
    static constexpr std::chrono::microseconds LookGap{1000};

    /// Delivers the posted events; the window system's input and the due timers too once
    /// LookGap has passed since they were last looked at.
    void pump() override;
    /// Does the work on a thread of its own while this one waits for events and handles them.
    void pumpWhile(const std::function<void()>& work) override;

private:
    std::chrono::nanoseconds nextLook_{};  ///< on the coarse monotonic clock
};

}  // namespace quire

#pragma once
// Runs the handlers of every waiting window event on this thread, then returns.
namespace quire {

class EventPump {
public:
    virtual ~EventPump() = default;
    /// Handles the events waiting now and returns.
    virtual void pump() = 0;
};

}  // namespace quire

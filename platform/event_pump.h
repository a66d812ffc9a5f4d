#pragma once
// Runs the handlers of every waiting window event on this thread, then returns.
#include <functional>

namespace quire {

class EventPump {
public:
    virtual ~EventPump() = default;
    /// Handles the events waiting now and returns.
    virtual void pump() = 0;
    /// Does the work, which may wait for as long as a file takes to answer, while this thread
    /// goes on handling its events: a window stays live, and its close box can end the
    /// program, however long the work waits. What the work throws comes out here. A pump with
    /// no events to handle does the work on this thread.
    virtual void pumpWhile(const std::function<void()>& work) { work(); }
};

}  // namespace quire

#pragma once
// A click made on a disabled button waits in the window system's queue while the program is
// busy (preparing a run, say) and reaches the button only once the program takes events
// again; by then the button may be enabled, and the click would count although it could not
// be made. This filter, living on the button, drops the mouse and key events that reach it
// once it is enabled but that were made before, judged by their time stamps.
#include <QObject>

#include <cstdint>

class QWidget;

namespace quire {

class StaleClickFilter : public QObject {
public:
    /// Watches the button, its child. Stamps that are not the system's monotonic clock in
    /// milliseconds cannot be judged, and then every click counts as before.
    explicit StaleClickFilter(QWidget* button, bool stampsAreMonotonic = inputStampsAreMonotonic());

    /// True when the window system stamps input with the monotonic clock in milliseconds, as
    /// the X servers and the Wayland compositors of this machine do.
    static bool inputStampsAreMonotonic();
    /// The monotonic clock in milliseconds, as a window system stamps its events.
    static std::uint32_t monotonicMilliseconds();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool stampsAreMonotonic_;
    std::uint32_t enabledAt_ = 0;
};

}  // namespace quire

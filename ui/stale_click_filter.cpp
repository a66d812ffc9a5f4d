#include "ui/stale_click_filter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QWidget>

#include <ctime>

namespace quire {
namespace {

// Older stamps than this are taken to be of another clock (a remote X server's), not a
// click queued during a preparation: no preparation takes ten minutes.
constexpr std::uint32_t LongestWait = 10 * 60 * 1000;

// The events that press a button: its mouse buttons, and the keys once it has the focus.
bool pressesAButton(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

}  // namespace

StaleClickFilter::StaleClickFilter(QWidget* button, bool stampsAreMonotonic)
    : QObject(button), stampsAreMonotonic_(stampsAreMonotonic)
{
    if (button->isEnabled()) enabledAt_ = monotonicMilliseconds();
    button->installEventFilter(this);
}

bool StaleClickFilter::inputStampsAreMonotonic()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
}

std::uint32_t StaleClickFilter::monotonicMilliseconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000);
}

bool StaleClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::EnabledChange && button->isEnabled()) enabledAt_ = monotonicMilliseconds();
    if (!stampsAreMonotonic_ || !pressesAButton(event->type())) return false;
    // Stamps wrap round at 32 bits, as the window systems' own do.
    const auto stamp = static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
    const std::uint32_t madeBeforeEnabled = enabledAt_ - stamp;
    return madeBeforeEnabled != 0 && madeBeforeEnabled < LongestWait;
}

}  // namespace quire

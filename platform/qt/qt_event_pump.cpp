#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>

#include <time.h>

namespace quire {
namespace {

/// The monotonic clock as of the kernel's last tick. The exact clock costs some thirty
/// nanoseconds a reading on a virtual machine, a third of a short paragraph's whole pass;
/// this one a few, and it moves once a tick (1 to 4 ms, as the kernel is built).
std::chrono::nanoseconds coarseNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

void QtEventPump::pump()
{
    const std::chrono::nanoseconds now = coarseNow();
    if (now < nextLook_) {
        QCoreApplication::sendPostedEvents();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    nextLook_ = now + LookGap;
}

}  // namespace quire

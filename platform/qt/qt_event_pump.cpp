#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <time.h>

#include <atomic>
#include <exception>
#include <thread>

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

void QtEventPump::pumpWhile(const std::function<void()>& work)
{
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    QCoreApplication* const application = QCoreApplication::instance();
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done.store(true);
        // Wakes the event loop below, which may be asleep waiting for events.
        QMetaObject::invokeMethod(application, [] {}, Qt::QueuedConnection);
    });
    // Whatever wakes the loop, the work's end included, is handled before done is read again;
    // End from the close box leaves the process from inside this loop.
    while (!done.load()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace quire

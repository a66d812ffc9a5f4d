#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>

namespace quire {

void QtEventPump::pump()
{
    const auto now = std::chrono::steady_clock::now();
    if (now < nextLook_) {
        QCoreApplication::sendPostedEvents();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    nextLook_ = now + LookGap;
}

}  // namespace quire

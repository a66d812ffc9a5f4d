// Qt's event pump as a run uses it, pumped in a tight loop as a run of empty lines does:
// posted events are taken by every pump, the dispatcher is asked only once a millisecond,
// and timers still fire on time.
#include "platform/qt/qt_event_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace quire {
namespace {

// Counts the dispatcher's passes: each one tells that it is awake.
struct DispatcherPasses {
    DispatcherPasses()
    {
        connection = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                      [this] { ++count; });
    }
    ~DispatcherPasses() { QObject::disconnect(connection); }
    QMetaObject::Connection connection;
    long long count = 0;
};

TEST(QtEventPumpTest, EveryPumpDeliversWhatWasPostedJustBefore)
{
    QtEventPump pump;
    pump.pump();
    for (int i = 0; i < 2000; ++i) {
        bool delivered = false;
        QMetaObject::invokeMethod(qApp, [&] { delivered = true; }, Qt::QueuedConnection);
        pump.pump();
        ASSERT_TRUE(delivered) << "posted before pump " << i;
    }
}

TEST(QtEventPumpTest, WithNothingWaitingDispatcherIsAskedOnlyOnceAMillisecond)
{
    QtEventPump pump;
    DispatcherPasses passes;
    QElapsedTimer elapsed;
    elapsed.start();
    constexpr int Pumps = 300'000;
    for (int i = 0; i < Pumps; ++i) pump.pump();
    const long long gaps = elapsed.nsecsElapsed() / 1000 / QtEventPump::LookGap.count();

    EXPECT_GE(passes.count, 1) << "the first pump looks at once";
    EXPECT_LE(passes.count, gaps + 1) << Pumps << " pumps in " << elapsed.elapsed() << " ms";
}

TEST(QtEventPumpTest, ATimerFiresOnTimeWhileTheRunPumps)
{
    QtEventPump pump;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QElapsedTimer elapsed;
    qint64 firedAtMs = -1;
    QObject::connect(&timer, &QTimer::timeout, [&] { firedAtMs = elapsed.elapsed(); });
    elapsed.start();
    timer.start(5);
    while (firedAtMs < 0 && elapsed.elapsed() < 2000) pump.pump();

    ASSERT_GE(firedAtMs, 5) << "the timer never fired, or fired early";
    EXPECT_LE(firedAtMs, 5 + 50) << "a busy machine may delay it, but not by the whole run";
}

}  // namespace
}  // namespace quire

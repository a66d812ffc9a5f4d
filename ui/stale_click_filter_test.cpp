/*
 * Posts hand-stamped mouse and key events to a button that starts disabled, enables it, and counts
 * the clicks that come out. Nothing is delivered before processEvents, so an event queued ahead of
 * setEnabled reaches a button that is already enabled. A table drives the mouse cases; separate
 * tests cover the Space key and the platform query.
 */
#include "ui/stale_click_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quire {
namespace {

struct StampedClick {
    const char* name;
    bool stampsAreMonotonic;
    std::int64_t madeBeforeEnabledMs;  ///< how long before the button was enabled the click was made; < 0 after
    bool counts;
};
// GoogleTest finds this through the argument's namespace and prints the name instead of the raw
// bytes.
void PrintTo(const StampedClick& c, std::ostream* out) { *out << c.name; }

/// Queues a press and a release at the middle of the button, stamped as the window system would.
void queueClick(QPushButton& button, std::uint32_t stamp)
{
    const QPointF middle = QRectF(button.rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // postEvent takes ownership and deletes the event after delivery, so it has to come from
        // the heap.
        auto* event = new QMouseEvent(type, middle, button.mapToGlobal(middle), Qt::LeftButton,
                                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event->setTimestamp(stamp);
        QCoreApplication::postEvent(&button, event);
    }
}

class StaleClicks : public testing::TestWithParam<StampedClick> {};

TEST_P(StaleClicks, CountOnlyWhenMadeOnceEnabled)
{
    const StampedClick& c = GetParam();
    QPushButton button;
    button.setEnabled(false);
    button.show();
    // Created while the button is still disabled, so that the filter is there to notice the
    // enabling; the button owns it.
    new StaleClickFilter(&button, c.stampsAreMonotonic);
    QSignalSpy clicked(&button, &QPushButton::clicked);

    const std::uint32_t now = StaleClickFilter::monotonicMilliseconds();
    // The subtraction runs in 64 bits and the cast wraps modulo 2^32, so the stamp keeps its
    // distance even when the clock reads less than the hour subtracted.
    if (c.madeBeforeEnabledMs > 0) queueClick(button, static_cast<std::uint32_t>(now - c.madeBeforeEnabledMs));
    button.setEnabled(true);
    const std::uint32_t enabled = StaleClickFilter::monotonicMilliseconds();  // no earlier than the filter's own reading
    // Subtracting a negative value moves the stamp forward: -2'000 gives enabled + 2000.
    if (c.madeBeforeEnabledMs <= 0) queueClick(button, static_cast<std::uint32_t>(enabled - c.madeBeforeEnabledMs));
    QCoreApplication::processEvents();

    EXPECT_EQ(clicked.count(), c.counts ? 1 : 0);
}

// The names become part of the test names, so they must be unique and free of spaces. A minute's
// lag is still stale, while an hour's is taken for a different clock and the click counts.
INSTANTIATE_TEST_SUITE_P(
    LateButton, StaleClicks,
    testing::Values(StampedClick{"MadeWhileGreyed", true, 500, false},
                    StampedClick{"MadeAMinuteBefore", true, 60'000, false},
                    StampedClick{"MadeOnceEnabled", true, 0, true},
                    StampedClick{"MadeLaterStill", true, -2'000, true},
                    StampedClick{"StampedByAnotherClock", true, 3'600'000, true},
                    StampedClick{"StampsNotFromTheClock", false, 500, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StaleClickFilterPlatforms, TheOffscreenPlatformStampsNoRealClock)
{
    EXPECT_FALSE(StaleClickFilter::inputStampsAreMonotonic());
}

// A key that waits in the queue would press the button as soon as it has the focus.
TEST(StaleKeys, AQueuedSpaceDoesNotPressTheButtonOnceItIsEnabled)
{
    QPushButton button;
    button.setEnabled(false);
    button.show();
    new StaleClickFilter(&button, true);
    QSignalSpy clicked(&button, &QPushButton::clicked);

    // Unsigned arithmetic wraps, so this stays 500 ms back even just after the clock passes zero.
    const std::uint32_t madeBefore = StaleClickFilter::monotonicMilliseconds() - 500;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        auto* key = new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        key->setTimestamp(madeBefore);
        QCoreApplication::postEvent(&button, key);
    }
    button.setEnabled(true);
    QCoreApplication::processEvents();

    EXPECT_EQ(clicked.count(), 0);
}

}  // namespace
}  // namespace quire

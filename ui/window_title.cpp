#include "ui/window_title.h"

#include <QString>
#include <QWidget>

namespace quire {
namespace {

// About two title changes a frame at 60 Hz: faster than anyone reads a countdown.
constexpr int ShortestGapMs = 30;

}  // namespace

WindowTitle::WindowTitle(QWidget& window) : window_(window)
{
    catchUp_.setSingleShot(true);
    QObject::connect(&catchUp_, &QTimer::timeout, [this] { apply(); });
}

void WindowTitle::set(std::string_view text)
{
    text_.assign(text);
    // While the catch-up waits, it will show this text: a run's passes need not read the clock.
    if (catchUp_.isActive()) return;
    if (!sinceShown_.isValid() || sinceShown_.elapsed() >= ShortestGapMs) {
        apply();
    } else {
        catchUp_.start(ShortestGapMs);
    }
}

void WindowTitle::apply()
{
    catchUp_.stop();
    const QString title = QString::fromStdString(text_);
    window_.setWindowTitle(title);
    // A screen reader hears the countdown: the name change is announced, the title's is not.
    window_.setAccessibleName(title);
    sinceShown_.start();
}

}  // namespace quire

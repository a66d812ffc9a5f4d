#pragma once
// The window's title bar, which a run rewrites on every pass. Each write is taken, but the
// desktop is told at most every few tens of milliseconds; the latest text always follows.
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

class QWidget;

namespace quire {

class WindowTitle {
public:
    explicit WindowTitle(QWidget& window);
    /// Shows the text now, or shortly when the title changed a moment ago.
    void set(const QString& text);

private:
    void apply();

    QWidget& window_;
    QString text_;
    QElapsedTimer sinceShown_;
    QTimer catchUp_;
};

}  // namespace quire

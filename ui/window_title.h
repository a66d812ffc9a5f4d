#pragma once
// The window's title bar, which a run rewrites on every pass. Each write is taken and read
// back at once, but the desktop is told at most every few tens of milliseconds, and only then
// is the text converted for it; the latest text always follows. The window's accessible name
// follows the title bar.
#include <QElapsedTimer>
#include <QTimer>

#include <string>
#include <string_view>

class QWidget;

namespace quire {

class WindowTitle {
public:
    explicit WindowTitle(QWidget& window);
    /// Takes the text (UTF-8); shows it now, or shortly when the title changed a moment ago.
    void set(std::string_view text);
    /// The text as last set, which the title bar may show a few milliseconds later.
    const std::string& text() const { return text_; }

private:
    void apply();

    QWidget& window_;
    std::string text_;
    QElapsedTimer sinceShown_;
    QTimer catchUp_;
};

}  // namespace quire

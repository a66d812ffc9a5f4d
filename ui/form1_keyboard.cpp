// The window's keys beyond the toolkit's own: Return and keypad Enter click a focused command
// button as Space does, F1 opens the help as the help picture does, Ctrl+Q closes the window
// (through the close guard), Esc presses an enabled Stop, Ctrl+O opens the page a run wrote
// as "Готово..." does, the focus follows a run to Stop and back, and a ring shows where it is.
#include "ui/focus_ring.h"
#include "ui/form1.h"

#include <QKeyEvent>
#include <QShortcut>

namespace quire {
namespace {

// The desktop the window was designed for clicks a focused button on Return as well. A held
// key's repeats click nothing: once GO has started a run the focus is on Stop, which a repeat
// would press.
class ReturnClicksButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;
        if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

void Form1::connectKeyboard()
{
    auto* returnClicks = new ReturnClicksButton(this);
    for (QPushButton* button : findChildren<QPushButton*>()) button->installEventFilter(returnClicks);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &Form1::Image2_Click);
    // Ctrl+Q whatever the desktop's key scheme: not every one binds it to Quit.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);
    // Through the button, so that Esc is Stop's click in every respect.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, [this] {
        if (Command3->isEnabled()) Command3->click();
    });
    connect(new QShortcut(OpenPageKey, this), &QShortcut::activated, this, &Form1::Label3_Click);

    auto* ring = new FocusRing(this);
    // "Готово..." takes the focus only while it leads to a page, so it is watched whatever its policy.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus || control == Label3) control->installEventFilter(ring);
}

void Form1::focusForRun()
{
    // The window itself takes no part in the tab order, so no key reaches a control from it.
    setFocus(Qt::OtherFocusReason);
}

void Form1::focusAfterRun(QWidget* before)
{
    // Whatever had the focus when GO was pressed was disabled for the run and lost it.
    QWidget* const back = before && before->isEnabled() && before->focusPolicy() != Qt::NoFocus ? before : Command1;
    back->setFocus();
}

}  // namespace quire

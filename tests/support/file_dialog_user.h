#pragma once
// Playing the user of a modal dialog that a call under test opens and waits on: a timer
// finds the dialog once it is open, then types into it or closes it.
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace quire::test_support {

/// Runs the action on the next visible modal widget of this kind; the timer lives with context.
template <typename Widget>
void whenModal(QObject& context, std::function<void(Widget&)> action)
{
    auto* poll = new QTimer(&context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        auto* widget = qobject_cast<Widget*>(QApplication::activeModalWidget());
        if (!widget || !widget->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        action(*widget);
    });
    poll->start(10);
}

/// The file dialog's name box; a failure, and null, when Qt's dialog has none by that name.
inline QLineEdit* fileNameBox(QFileDialog& dialog)
{
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!box) ADD_FAILURE() << "Qt's file dialog has no fileNameEdit";
    return box;
}

/// Erases the name box key by key, as a user does with Backspace.
inline void eraseName(QFileDialog& dialog)
{
    QLineEdit* box = fileNameBox(dialog);
    if (!box) return;
    box->end(false);
    while (!box->text().isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
}

/// Types the name key by key and presses Enter; any script (QTest's own typing takes ASCII alone).
inline void typeNameAndEnter(QFileDialog& dialog, const QString& name)
{
    QLineEdit* box = fileNameBox(dialog);
    if (!box) return;
    for (const QChar character : name) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace quire::test_support

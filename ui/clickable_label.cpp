/*
 * Turns a left press and release inside the label, or an unrepeated Return, Enter or Space, into
 * one clicked signal, with pressed_ carrying the press over to the release.
 */
#include "ui/clickable_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quire {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, once pressed_ is cleared and QLabel has finished, so a slot that opens a
    // dialog leaves no press pending.
    if (click) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (!press || event->isAutoRepeat()) return QLabel::keyPressEvent(event);
    emit clicked();
}

}  // namespace quire

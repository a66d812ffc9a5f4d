#include "ui/focus_ring.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace quire {

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->hasFocus()) return false;
    // The control paints first, through its own event handler, so that the ring lies on top.
    static_cast<QObject*>(widget)->event(event);
    QPainter painter(widget);
    QPen pen(widget->palette().color(QPalette::Active, QPalette::Highlight), Width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = Width / 2.0;
    painter.drawRect(QRectF(widget->rect()).adjusted(inset, inset, -inset, -inset));
    return true;
}

}  // namespace quire

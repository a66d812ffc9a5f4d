#include "ui/pictures.h"

namespace quire::pictures {

QPixmap background()
{
    return QPixmap(QStringLiteral(":/pictures/background.jpg"));
}

QPixmap icon()
{
    return QPixmap(QStringLiteral(":/pictures/icon.ico"));
}

QPixmap help()
{
    return QPixmap(QStringLiteral(":/pictures/help.ico"));
}

QPixmap logo()
{
    return QPixmap(QStringLiteral(":/pictures/logo.gif"));
}

QCursor linkCursor()
{
    const QPixmap hand(QStringLiteral(":/pictures/link.cur"));
    if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, 12, 1);
}

}  // namespace quire::pictures

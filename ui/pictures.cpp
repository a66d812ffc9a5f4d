#include "ui/pictures.h"

#include "assets/cursor_file.h"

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
    return loadCursorFile(QStringLiteral(":/pictures/link.cur")).value_or(QCursor(Qt::PointingHandCursor));
}

}  // namespace quire::pictures

#include "ui/pictures.h"

#include "assets/cursor_file.h"

#include <QGuiApplication>

namespace quire::pictures {
namespace {

// The name of the picture for the densest screen: "help@2x.ico" beside "help.ico". Qt reads
// the density from that name, so the large picture keeps the small one's size in points.
QString forDensity(const QString& name)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    if (qGuiApp->devicePixelRatio() <= 1) return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

}  // namespace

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
    return QPixmap(forDensity(QStringLiteral("help.ico")));
}

QPixmap logo()
{
    return QPixmap(forDensity(QStringLiteral("logo.gif")));
}

QCursor linkCursor()
{
    return loadCursorFile(forDensity(QStringLiteral("link.cur"))).value_or(QCursor(Qt::PointingHandCursor));
}

}  // namespace quire::pictures

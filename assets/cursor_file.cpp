#include "assets/cursor_file.h"

#include <QFile>
#include <QPixmap>
#include <QtEndian>

namespace quire {

namespace {

// The file starts with a 6-byte directory (reserved, type, count), then 16-byte entries:
// width, height, colour count, reserved, then the hot spot's x and y as 16-bit words.
constexpr qsizetype DirectorySize = 6;
constexpr qsizetype EntrySize = 16;
constexpr quint16 CursorType = 2;

quint16 wordAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

}  // namespace

std::optional<QPoint> cursorFileHotSpot(QByteArrayView file)
{
    if (file.size() < DirectorySize + EntrySize)
        return std::nullopt;
    if (wordAt(file, 0) != 0 || wordAt(file, 2) != CursorType || wordAt(file, 4) == 0)
        return std::nullopt;
    return QPoint(wordAt(file, DirectorySize + 4), wordAt(file, DirectorySize + 6));
}

std::optional<QCursor> loadCursorFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QPoint> hotSpot = cursorFileHotSpot(file.readAll());
    // Loaded by name, so that Qt reads the density from an "@2x"; the hot spot is in points.
    const QPixmap picture(path);
    if (!hotSpot || picture.isNull())
        return std::nullopt;
    const qreal ratio = picture.devicePixelRatio();
    return QCursor(picture, qRound(hotSpot->x() / ratio), qRound(hotSpot->y() / ratio));
}

}  // namespace quire

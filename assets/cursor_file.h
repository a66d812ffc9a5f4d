#pragma once
// Windows cursor files as Qt cursors. Qt's icon reader gives the picture of a .cur file but
// not its hot spot, which the file keeps in its first image entry.
#include <QByteArrayView>
#include <QCursor>
#include <QPoint>
#include <QString>
#include <optional>

namespace quire {

/// The hot spot of the first image in a cursor file; none when the bytes are not a cursor
/// file (an icon file keeps planes and a bit count where a cursor keeps its hot spot).
std::optional<QPoint> cursorFileHotSpot(QByteArrayView file);

/// The cursor in a cursor file (a resource path will do), pointing at its own hot spot; none
/// when the file is missing or is no cursor file Qt can read. A name ending in "@2x" holds a
/// picture for twice the density: the cursor keeps its size in points. Needs a QGuiApplication.
std::optional<QCursor> loadCursorFile(const QString& path);

}  // namespace quire

#pragma once
// The window's five pictures, kept as Qt resources under ":/pictures". The help picture, the
// logo and the link pointer come drawn at twice the size as well ("help@2x.ico"), and are
// taken so on screens of more than one pixel a point.
#include <QCursor>
#include <QPixmap>

namespace quire::pictures {

/// Picture 1: the window's background.
QPixmap background();
/// Picture 2: the window icon.
QPixmap icon();
/// Picture 3: the help picture.
QPixmap help();
/// Picture 4: the logo.
QPixmap logo();
/// Picture 5: the link pointer, its hot spot on the tip of the finger (the system's hand if unreadable).
QCursor linkCursor();

}  // namespace quire::pictures

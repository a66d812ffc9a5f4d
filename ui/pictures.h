#pragma once
// The window's five pictures, kept as Qt resources under ":/pictures".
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

#pragma once
// The window's fonts. The design names Windows faces; where they are not installed each
// falls back to the nearest face a Debian desktop has (Liberation Sans has the metrics of
// Arial, the closest to MS Sans Serif; DejaVu Sans grew from Bitstream Vera, Verdana's twin).
#include <QFont>

namespace quire::window_fonts {

/// Regular "MS Sans Serif" 8.25 pt: text boxes, the font list, Browse and the small buttons.
QFont standard();
/// Bold "MS Sans Serif" 8.25 pt: GO, Stop and the plain labels.
QFont bold();
/// Bold "Verdana" at the size: the link, product and credit labels.
QFont verdanaBold(double points);

}  // namespace quire::window_fonts

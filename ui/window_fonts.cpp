/*
 * Builds the window's fonts from ordered lists of faces, with one helper setting family, size and
 * weight for them all.
 */
#include "ui/window_fonts.h"

#include <QStringList>

namespace quire::window_fonts {
namespace {

constexpr double DesignPoints = 8.25;

QFont withFaces(const QStringList& faces, double points, bool isBold)
{
    QFont font;
    font.setFamilies(faces);
    font.setPointSizeF(points);
    font.setBold(isBold);
    // Guides Qt's choice of a substitute when none of the listed faces is installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Order is preference: the design's own face comes first, the substitutes after it.
const QStringList SansSerifFaces{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
const QStringList VerdanaFaces{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};

}  // namespace

QFont standard()
{
    return withFaces(SansSerifFaces, DesignPoints, false);
}

QFont bold()
{
    return withFaces(SansSerifFaces, DesignPoints, true);
}

QFont verdanaBold(double points)
{
    return withFaces(VerdanaFaces, points, true);
}

}  // namespace quire::window_fonts

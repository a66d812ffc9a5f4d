// The icon of the menu entry, in the desktop's icon theme at each size: the window icon's
// emblem redrawn, in the window icon's style.
#include "assets/outlined_strokes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <string>

namespace quire {
namespace {

using test_support::expectOutlinedStrokes;

const int Sizes[] = {16, 32, 48, 64, 128, 256};

QImage desktopIcon(int size)
{
    const QImage icon(QString(QUIRE_DESKTOP_ICONS "/quire-press-%1.png").arg(size));
    EXPECT_FALSE(icon.isNull()) << "no desktop icon of " << size;
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QImage windowIcon() { return QImage(":/pictures/icon.ico").convertToFormat(QImage::Format_ARGB32); }

bool isStroke(const QImage& image, int x, int y)
{
    return image.valid(x, y) && image.pixel(x, y) == qRgb(255, 255, 255);
}

/// The share of the strokes of one picture that lie within a pixel of a stroke of the other.
double strokesNear(const QImage& strokes, const QImage& other)
{
    int all = 0, near = 0;
    for (int y = 0; y < strokes.height(); ++y)
        for (int x = 0; x < strokes.width(); ++x) {
            if (!isStroke(strokes, x, y)) continue;
            ++all;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) found = isStroke(other, x + dx, y + dy);
            near += found;
        }
    return all == 0 ? 0 : double(near) / all;
}

TEST(DesktopIcons, EachSizeIsWhiteStrokesOutlinedInBlackOnATransparentGround)
{
    for (int size : Sizes) {
        SCOPED_TRACE(size);
        const QImage icon = desktopIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        // The outline grows with the picture, as the window icon's would if it were enlarged.
        expectOutlinedStrokes(icon, qRgb(0, 0, 0), std::max(1, size / 32));
    }
}

TEST(DesktopIcons, At32PixelsIsTheWindowIcon)
{
    const QImage desktop = desktopIcon(32);
    const QImage window = windowIcon();
    ASSERT_EQ(window.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb d = desktop.pixel(x, y), w = window.pixel(x, y);
            if (qAlpha(d) == 0 && qAlpha(w) == 0) continue;
            EXPECT_EQ(d, w) << "at " << x << "," << y;
        }
}

TEST(DesktopIcons, EverySizeDrawsTheWindowIconsEmblem)
{
    const QImage window = windowIcon();
    for (int size : Sizes) {
        SCOPED_TRACE(size);
        const QImage at32 = desktopIcon(size).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_GE(strokesNear(at32, window), 0.97) << "strokes where the emblem has none";
        EXPECT_GE(strokesNear(window, at32), 0.97) << "parts of the emblem missing";
    }
}

}  // namespace
}  // namespace quire

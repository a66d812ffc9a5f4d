#pragma once
// The style of the window icon, the logo and the desktop icons, for their tests.
#include <gtest/gtest.h>

#include <QImage>

namespace quire::test_support {

/// Every pixel is the ground (transparent), a stroke (white) or the outline colour; the
/// outline is `thickness` pixels wide, so that no stroke pixel lies within that reach of the
/// ground or of the picture's edge, even at a corner, and every outline pixel lies within it
/// of a stroke.
inline void expectOutlinedStrokes(const QImage& image, QRgb outline, int thickness = 1)
{
    const QRgb stroke = qRgb(255, 255, 255);
    auto at = [&](int x, int y) { return image.pixel(x, y); };
    auto isGround = [&](int x, int y) { return qAlpha(at(x, y)) == 0; };
    auto near = [&](int x, int y, auto test) {
        for (int dy = -thickness; dy <= thickness; ++dy)
            for (int dx = -thickness; dx <= thickness; ++dx)
                if (image.valid(x + dx, y + dy) && (dx || dy) && test(x + dx, y + dy))
                    return true;
        return false;
    };
    int strokes = 0, ground = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isGround(x, y)) {
                ++ground;
                continue;
            }
            const QRgb colour = at(x, y);
            ASSERT_TRUE(colour == stroke || colour == outline)
                << "pixel " << x << "," << y << " is " << std::hex << colour;
            if (colour == stroke) {
                ++strokes;
                EXPECT_FALSE(near(x, y, isGround)) << "stroke without outline at " << x << "," << y;
                EXPECT_TRUE(x >= thickness && y >= thickness && x < image.width() - thickness &&
                            y < image.height() - thickness)
                    << "stroke on the edge at " << x << "," << y;
            } else {
                EXPECT_TRUE(near(x, y, [&](int u, int v) { return at(u, v) == stroke; }))
                    << "stray outline pixel at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(strokes, image.width() * 2) << "hardly anything drawn";
    EXPECT_GT(ground, image.width() * 2) << "hardly any ground";
}

}  // namespace quire::test_support

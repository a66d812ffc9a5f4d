// The scalable icon of the menu entry, as a browser's SVG renderer draws it, is the emblem
// of the drawn icons: desktops pick it for any size the theme has no picture of.
#include "tests/browser/headless_chromium.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QUrl>

#include <fstream>

namespace quire::browser {
namespace {

TEST(ScalableIcon, DrawnAt256PixelsIsThe256PixelIcon)
{
    const QRgb ground = qRgb(90, 140, 200);
    test_support::TempFolder scratch;
    std::ofstream(scratch / "icon.html")
        << "<!DOCTYPE html><html><body style='margin: 0; background: #5a8cc8'><img width='256' height='256' src='"
        << QUrl::fromLocalFile(QUIRE_DESKTOP_ICONS "/quire-press.svg").toString(QUrl::FullyEncoded).toStdString()
        << "'></body></html>";
    const Visit visit = browser::visit(scratch / "icon.html", QSize(256, 256));
    ASSERT_TRUE(visit.opened) << visit.errors;

    QImage drawn(256, 256, QImage::Format_RGB32);
    drawn.fill(ground);
    QPainter(&drawn).drawImage(0, 0, QImage(QUIRE_DESKTOP_ICONS "/quire-press-256.png"));

    // Both are the emblem; they differ only in how the diagonals' edges fall on the pixels.
    int differing = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb a = visit.screenshot.pixel(x, y), b = drawn.pixel(x, y);
            differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b))}) > 64;
        }
    EXPECT_LT(differing, 256 * 256 / 20) << differing << " pixels differ";
}

}  // namespace
}  // namespace quire::browser

// The window on a screen of twice the density (the test runs at QT_SCALE_FACTOR=2): the help
// picture, the logo and the link pointer are drawn from their large bitmaps, pixel for pixel,
// not blown up from the small ones.
#include "tests/support/form1_fixture.h"

#include <QGuiApplication>
#include <QImage>

namespace quire {
namespace {

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }
QImage argb(const char* path) { return argb(QImage(QString::fromLatin1(path))); }

class WindowAtTwiceTheDensity : public test_support::Form1Fixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
        form.show();
        shot = argb(form.grab().toImage());
        ASSERT_EQ(shot.size(), form.size() * 2);
    }

    /// The pixels the window shows where the control lies.
    QImage shown(const QWidget* control, QSize pixels) const
    {
        return shot.copy(QRect(control->geometry().topLeft() * 2, pixels));
    }

    QImage shot;
};

TEST_F(WindowAtTwiceTheDensity, HelpPictureIsTheLargeBitmapPixelForPixel)
{
    const QImage large = argb(":/pictures/help@2x.ico");
    ASSERT_EQ(large.size(), QSize(64, 64));
    EXPECT_EQ(shown(form.Image2, large.size()), large);
    EXPECT_EQ(form.Image2->pixmap().deviceIndependentSize(), QSizeF(32, 32)) << "the design's size in points";
}

TEST_F(WindowAtTwiceTheDensity, LogoIsTheLargeBitmapWhereverItIsOpaque)
{
    const QImage large = argb(":/pictures/logo@2x.gif");
    const QImage small = argb(":/pictures/logo.gif");
    const QImage window = shown(form.Image1, large.size());
    int opaque = 0, unlikeBlownUp = 0;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x) {
            if (qAlpha(large.pixel(x, y)) != 255) continue;
            ++opaque;
            EXPECT_EQ(window.pixel(x, y), large.pixel(x, y)) << x << "," << y;
            if (small.pixel(x / 2, y / 2) != large.pixel(x, y)) ++unlikeBlownUp;
        }
    EXPECT_GT(opaque, 500);
    EXPECT_GT(unlikeBlownUp, 20) << "the small logo blown up would pass as well";
    EXPECT_EQ(form.Image1->pixmap().deviceIndependentSize(), QSizeF(28, 26));
}

TEST_F(WindowAtTwiceTheDensity, LinkPointerIsTheLargeCursorAtTheSameFingerTip)
{
    for (const QWidget* control : {static_cast<QWidget*>(form.Label4), static_cast<QWidget*>(form.Image1)}) {
        const QCursor pointer = control->cursor();
        ASSERT_EQ(pointer.shape(), Qt::BitmapCursor);
        EXPECT_EQ(pointer.pixmap().devicePixelRatio(), 2.0);
        EXPECT_EQ(argb(pointer.pixmap().toImage()), argb(":/pictures/link@2x.cur"));
        EXPECT_EQ(pointer.hotSpot(), QPoint(12, 1)) << "in points, as at scale 1";
    }
}

}  // namespace
}  // namespace quire

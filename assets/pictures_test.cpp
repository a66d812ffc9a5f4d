// The window's pictures as the program gets them: from the resources, in the formats that
// their file headers claim, and with the colours and hot spot the window relies on.
#include "assets/cursor_file.h"
#include "assets/outlined_strokes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <set>

namespace quire {
namespace {

using test_support::expectOutlinedStrokes;

// Where the window finds them.
constexpr const char* Background = ":/pictures/background.jpg";
// These paths repeat the ones in pictures.h, which this test does not include, so a path changed
// there must be changed here too.
constexpr const char* Icon = ":/pictures/icon.ico";
constexpr const char* Help = ":/pictures/help.ico";
constexpr const char* Logo = ":/pictures/logo.gif";
constexpr const char* LinkPointer = ":/pictures/link.cur";
// The same three for screens of twice the density.
constexpr const char* LargeHelp = ":/pictures/help@2x.ico";
constexpr const char* LargeLogo = ":/pictures/logo@2x.gif";
constexpr const char* LargeLinkPointer = ":/pictures/link@2x.cur";

// A file that cannot be opened fails the check but does not stop the test: the result is then an
// empty array. Callers that index into the bytes need a size check of their own first.
QByteArray fileBytes(const char* path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// Little-endian is the byte order of ICO, CUR and GIF alike. Nothing here checks bounds: at + 2
// must not pass the end of bytes, nor at + 4 for dword.
quint16 word(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 dword(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// The common 32-bit format lets palette, JPEG and icon pictures be compared pixel by pixel with
// qRgb values. Going through the reader puts Qt's own error text into the failure message.
QImage argb(const char* path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << path << ": " << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

struct PictureCase {
    const char* path;
    int width;
    int height;
    // Magics with zero bytes are given an explicit length. Without it the array would end at the
    // first zero and be empty, and every file starts with an empty array.
    QByteArray magic;
};

TEST(Pictures, EachLoadsFromTheResourcesInItsFormatAndSize)
{
    const PictureCase cases[] = {
        {Background, 528, 350, QByteArray("\xFF\xD8\xFF", 3)},
        {Icon, 32, 32, QByteArray("\0\0\1\0", 4)},
        {Help, 32, 32, QByteArray("\0\0\1\0", 4)},
        {Logo, 28, 26, QByteArray("GIF89a")},  // 89a: the older format has no transparency
        {LinkPointer, 32, 32, QByteArray("\0\0\2\0", 4)},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(fileBytes(c.path).startsWith(c.magic));
        const QPixmap pixmap(c.path);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(c.width, c.height));
    }
}

TEST(Pictures, IconsStoreTheirColourDepth)
{
    struct Case {
        const char* path;
        int bits;
        int colourCount;  // in the directory entry, where 256 and more are written as 0
    };
    for (const Case& c : {Case{Icon, 4, 16}, Case{Help, 8, 0}}) {
        SCOPED_TRACE(c.path);
        const QByteArray file = fileBytes(c.path);
        // 22 is the 6-byte directory plus one 16-byte entry, 40 the bitmap header. The check also
        // covers the fixed offsets read below, the last of which ends at byte 22.
        ASSERT_GE(file.size(), 22 + 40);
        EXPECT_EQ(word(file, 4), 1) << "images in the file";
        EXPECT_EQ(quint8(file[6]), 32);
        EXPECT_EQ(quint8(file[7]), 32);
        EXPECT_EQ(quint8(file[8]), c.colourCount);
        EXPECT_EQ(word(file, 12), c.bits) << "bit count in the directory entry";
        // The entry starts at byte 6; its data size is at entry offset 8 (byte 14) and the
        // position of its data at offset 12 (byte 18).
        const quint32 image = dword(file, 18);
        ASSERT_LE(image + 40, quint32(file.size()));
        // A bitmap header opens with its own length, 40. A PNG stored in an icon would have its
        // signature here instead.
        EXPECT_EQ(dword(file, image), 40u) << "a bitmap, not a PNG";
        EXPECT_EQ(word(file, image + 14), c.bits) << "bit count in the bitmap header";
        // Position plus size must land exactly on the end of the file, so nothing follows the
        // single image.
        EXPECT_EQ(quint32(file.size()), image + dword(file, 14)) << "image size in the directory entry";
    }
}

TEST(Pictures, WindowIconIsWhiteStrokesOutlinedInBlackOnATransparentGround)
{
    const QImage icon = argb(Icon);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    expectOutlinedStrokes(icon, qRgb(0, 0, 0));
}

TEST(Pictures, LogoIsWhiteStrokesOutlinedInMidGreyOnATransparentGround)
{
    const QImage logo = argb(Logo);
    ASSERT_EQ(logo.size(), QSize(28, 26));
    expectOutlinedStrokes(logo, qRgb(128, 128, 128));
    // Twice the size, the outline keeps its width in points.
    expectOutlinedStrokes(argb(LargeLogo), qRgb(128, 128, 128), 2);
}

// Walks the GIF's blocks: one image, and the control block before it makes index 0 transparent.
TEST(Pictures, LogoIsOneStillFrameWithPaletteIndexZeroTransparent)
{
    const QByteArray gif = fileBytes(Logo);
    // 13 bytes are the 6-byte signature and the 7-byte screen descriptor, whose last three bytes
    // start with the flags at 10.
    ASSERT_GE(gif.size(), 13);
    EXPECT_EQ(word(gif, 6), 28);
    EXPECT_EQ(word(gif, 8), 26);
    const quint8 screen = gif[10];
    ASSERT_TRUE(screen & 0x80) << "no global palette";
    // The low three bits n of the flags mean 2 << n colours of three bytes each. With n = 1 that
    // is 4 colours or 12 bytes, so the first block would start at 25.
    qsizetype at = 13 + 3 * (2 << (screen & 7));
    int images = 0;
    int transparentIndex = -1;
    // Sub-blocks are a length byte followed by that many bytes, and a zero length ends the run.
    // The final step passes that zero, leaving at on the next block. The length is read as
    // unsigned, or one above 127 would move at backwards.
    auto skipSubBlocks = [&] {
        while (at < gif.size() && gif[at] != 0)
            at += 1 + quint8(gif[at]);
        ++at;
    };
    while (at < gif.size() && quint8(gif[at]) != 0x3B) {
        const quint8 kind = gif[at];
        if (kind == 0x21) {
            ASSERT_LT(at + 1, gif.size());
            // 0xF9 marks a graphic control block. From its start, the flags are at +3, with bit 0
            // saying that a transparent index is given, and the index is at +6. Only a block ahead
            // of the first image counts.
            if (quint8(gif[at + 1]) == 0xF9 && images == 0) {
                ASSERT_LT(at + 6, gif.size());
                if (gif[at + 3] & 1)
                    transparentIndex = quint8(gif[at + 6]);
            }
            // Past the introducer and the label, an extension is nothing but sub-blocks, so kinds
            // the test does not know can be skipped unread.
            at += 2;
            skipSubBlocks();
        } else {
            ASSERT_EQ(kind, 0x2C) << "unknown block at " << at;
            ++images;
            ASSERT_LT(at + 9, gif.size());
            const quint8 local = gif[at + 9];
            // The image descriptor takes 10 bytes. A local palette follows only if its flag is
            // set, sized by the same rule as the global one.
            at += 10 + ((local & 0x80) ? 3 * (2 << (local & 7)) : 0) + 1;  // +1: LZW code size
            skipSubBlocks();
        }
    }
    // The walk also ends when a length leads beyond the data; at is then not below the size, and a
    // truncated file fails here.
    ASSERT_LT(at, gif.size()) << "no trailer";
    EXPECT_EQ(images, 1);
    EXPECT_EQ(transparentIndex, 0);
    EXPECT_EQ(QImageReader(Logo).imageCount(), 1);
}

TEST(Pictures, HelpIsARedShadedMarkOnWhiteInsideABlackFrame)
{
    const QImage help = argb(Help);
    ASSERT_EQ(help.size(), QSize(32, 32));
    int red = 0;
    std::set<QRgb> reds;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = help.pixel(x, y);
            ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
            if (x == 0 || y == 0 || x == 31 || y == 31) {
                // Black and white both fail the red test, which wants red above 120 and more than
                // twice each other channel: (200, 90, 90) counts, (200, 100, 100) does not.
                EXPECT_EQ(p, qRgb(0, 0, 0)) << "frame at " << x << "," << y;
            } else if (qRed(p) > 120 && qRed(p) > 2 * qGreen(p) && qRed(p) > 2 * qBlue(p)) {
                ++red;
                reds.insert(p);
            }
        }
    }
    EXPECT_EQ(help.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(help.pixel(30, 1), qRgb(255, 255, 255));
    EXPECT_GT(red, 60) << "too little of a question mark";
    EXPECT_GT(reds.size(), 20u) << "the red is flat, not shaded";
}

// The captions are black and mid grey, the fields white: the wall must stay light, grey and
// even behind all of them.
TEST(Pictures, BackgroundIsAnEvenLightGrey)
{
    const QImage wall = argb(Background);
    double sum = 0, squares = 0;
    int darkest = 255, mostColoured = 0;
    for (int y = 0; y < wall.height(); ++y) {
        for (int x = 0; x < wall.width(); ++x) {
            const QRgb p = wall.pixel(x, y);
            const int grey = qGray(p);
            sum += grey;
            squares += double(grey) * grey;
            darkest = std::min(darkest, grey);
            // The largest gap between two channels measures how far a pixel is from grey: (200,
            // 203, 199) gives 4, just within the limit below.
            mostColoured = std::max({mostColoured, std::abs(qRed(p) - qGreen(p)),
                                     std::abs(qGreen(p) - qBlue(p)), std::abs(qRed(p) - qBlue(p))});
        }
    }
    const double n = double(wall.width()) * wall.height();
    const double mean = sum / n;
    // The standard deviation from one pass over the pixels: the mean of the squares less the
    // square of the mean. Greys of 200 and 210 give 42050 - 42025 = 25, a spread of 5.
    const double spread = std::sqrt(squares / n - mean * mean);
    EXPECT_GE(mean, 190);
    EXPECT_LE(mean, 230);
    EXPECT_GT(spread, 2) << "no texture";
    EXPECT_LT(spread, 16) << "not calm";
    EXPECT_GT(darkest, 150) << "as dark as the grey captions";
    EXPECT_LE(mostColoured, 4) << "not grey";
}

TEST(LinkPointer, PointsWithTheTipOfTheIndexFinger)
{
    EXPECT_EQ(cursorFileHotSpot(fileBytes(LinkPointer)), QPoint(12, 1));
    const std::optional<QCursor> loaded = loadCursorFile(LinkPointer);
    // This has to be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(loaded);
    const QCursor& cursor = *loaded;
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 1));

    // The hot spot is the black tip itself: white finger below it, nothing above it.
    const QImage hand = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(hand.size(), QSize(32, 32));
    EXPECT_EQ(hand.pixel(12, 1), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(hand.pixel(12, 0)), 0);
    EXPECT_EQ(hand.pixel(12, 2), qRgb(255, 255, 255));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = hand.pixel(x, y);
            // The qRgb values are fully opaque, so a half-transparent edge pixel fails as well as
            // a wrong colour.
            EXPECT_TRUE(qAlpha(p) == 0 || p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255))
                << x << "," << y;
        }
}

/// The picture at twice the size, each pixel made four: what a screen of twice the density
/// would show of the small one.
QImage blownUp(const QImage& small)
{
    // The fast transformation copies the nearest pixel without blending. A smooth one would mix
    // new colours, and a merely enlarged picture would then pass as drawn anew.
    return small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST(LargePictures, AreTheSmallOnesFormatAtTwiceTheSizeForTwiceTheDensity)
{
    struct Case {
        const char* small;
        const char* large;
        QByteArray magic;
    };
    const Case cases[] = {
        {Help, LargeHelp, QByteArray("\0\0\1\0", 4)},
        {Logo, LargeLogo, QByteArray("GIF89a")},
        {LinkPointer, LargeLinkPointer, QByteArray("\0\0\2\0", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.large);
        EXPECT_TRUE(fileBytes(c.large).startsWith(c.magic));
        const QPixmap small(c.small), large(c.large);
        ASSERT_FALSE(large.isNull());
        // QPixmap::size() counts device pixels, while deviceIndependentSize() divides by the
        // ratio: the help picture is 64 x 64 and 32 x 32 in turn.
        EXPECT_EQ(large.size(), small.size() * 2);
        EXPECT_EQ(large.devicePixelRatio(), 2.0) << "Qt reads the density from the name";
        EXPECT_EQ(large.deviceIndependentSize(), QSizeF(small.size()));
        EXPECT_NE(argb(c.large), blownUp(argb(c.small))) << "drawn anew, not blown up";
    }
}

TEST(LargePictures, KeepTheSmallOnesColoursAndFrame)
{
    // The logo and the pointer are pixel art: the large ones use exactly the small ones' colours.
    for (const auto& [small, large] : {std::pair{Logo, LargeLogo}, std::pair{LinkPointer, LargeLinkPointer}}) {
        SCOPED_TRACE(large);
        // Fully transparent pixels are all counted as 0, so whatever colour is stored beneath them
        // makes no difference to the set.
        auto colours = [](const QImage& image) {
            std::set<QRgb> found;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    found.insert(qAlpha(image.pixel(x, y)) ? image.pixel(x, y) : 0);
            return found;
        };
        // Equal sets work both ways: the large picture may neither add a colour nor lose one.
        EXPECT_EQ(colours(argb(large)), colours(argb(small)));
    }
    // The help picture's frame stays one point wide: two pixels.
    const QImage help = argb(LargeHelp);
    ASSERT_EQ(help.size(), QSize(64, 64));
    // Edges 0 and 1 are the top and left sides of the frame, 62 and 63 the bottom and right, so
    // (2, 2) below is the first pixel inside it.
    for (int i = 0; i < 64; ++i)
        for (int edge : {0, 1, 62, 63}) {
            EXPECT_EQ(help.pixel(i, edge), qRgb(0, 0, 0)) << i << "," << edge;
            EXPECT_EQ(help.pixel(edge, i), qRgb(0, 0, 0)) << edge << "," << i;
        }
    EXPECT_EQ(help.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(word(fileBytes(LargeHelp), 12), 8) << "256 colours, as the small one";
}

TEST(LinkPointer, LargeOnePointsWithTheSameFingerTipInPoints)
{
    // cursorFileHotSpot gives the words as stored; loadCursorFile divides them by the picture's
    // ratio, so (24, 2) at 2.0 becomes (12, 1).
    EXPECT_EQ(cursorFileHotSpot(fileBytes(LargeLinkPointer)), QPoint(24, 2)) << "in its own pixels";
    const std::optional<QCursor> loaded = loadCursorFile(LargeLinkPointer);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->hotSpot(), QPoint(12, 1));
    EXPECT_EQ(loaded->pixmap().devicePixelRatio(), 2.0);
    const QImage hand = loaded->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(hand.size(), QSize(64, 64));
    // The same three points as in the small pointer's test with both coordinates doubled: (12, 1),
    // (12, 0) and (12, 2) become (24, 2), (24, 0) and (24, 4).
    EXPECT_EQ(hand.pixel(24, 2), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(hand.pixel(24, 0)), 0);
    EXPECT_EQ(hand.pixel(24, 4), qRgb(255, 255, 255));
}

// Builds the shortest input cursorFileHotSpot accepts: directory and one entry, 22 bytes. The
// entry begins at byte 6, which puts x at 10 and y at 12. The data size and position stay zero, as
// that function never reads them.
QByteArray directory(quint16 reserved, quint16 type, quint16 count, quint16 x, quint16 y)
{
    QByteArray bytes(22, '\0');
    qToLittleEndian<quint16>(reserved, bytes.data());
    qToLittleEndian<quint16>(type, bytes.data() + 2);
    qToLittleEndian<quint16>(count, bytes.data() + 4);
    bytes[6] = 32;
    bytes[7] = 32;
    qToLittleEndian<quint16>(x, bytes.data() + 10);
    qToLittleEndian<quint16>(y, bytes.data() + 12);
    return bytes;
}

TEST(CursorFileHotSpot, ComesOnlyFromACursorDirectory)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<QPoint> hotSpot;
    };
    // "No image", "reserved word set" and "cut inside the entry" each change one thing in the
    // first, accepted case, so each shows a single condition refusing it.
    const Case cases[] = {
        {"cursor", directory(0, 2, 1, 3, 7), QPoint(3, 7)},
        {"far corner", directory(0, 2, 1, 31, 31), QPoint(31, 31)},
        {"icon: planes and bit count, no hot spot", directory(0, 1, 1, 1, 8), std::nullopt},
        {"no image", directory(0, 2, 0, 3, 7), std::nullopt},
        {"reserved word set", directory(1, 2, 1, 3, 7), std::nullopt},
        {"cut inside the entry", directory(0, 2, 1, 3, 7).left(21), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cursorFileHotSpot(c.bytes), c.hotSpot) << c.what;
}

TEST(LoadCursorFile, GivesNothingForWhatIsNoCursorFile)
{
    EXPECT_FALSE(loadCursorFile(":/pictures/missing.cur"));
    // The file opens, and the refusal comes from its type word, 1 instead of 2, which leaves
    // loadCursorFile without a hot spot.
    EXPECT_FALSE(loadCursorFile(Help)) << "an icon file has no hot spot";
}

}  // namespace
}  // namespace quire

// Labels and pictures: a caption's ampersands, its fit, and what counts as a click.
#include "ui/image.h"
#include "ui/label.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quire {
namespace {

TEST(CaptionDisplayText, ShowsADoubledAmpersandAsOneAndHidesASingleOne)
{
    // In "a &&& b" the first two ampersands make one and the third, followed by a space, is
    // dropped; "&&&&" is two pairs. A trailing "&" has no next character to compare.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"&&nbsp;", "&nbsp;"},
        {"&File", "File"},
        {"a &&& b", "a & b"},
        {"&&&&", "&&"},
        {"ends in &", "ends in "},
        {"", ""},
    };
    for (const auto& [caption, shown] : cases)
        EXPECT_EQ(captionDisplayText(QString::fromUtf8(caption)), QString::fromUtf8(shown)) << caption;
}

TEST(LabelTest, KeepsTheCaptionAsWrittenAndFitsItsSizeToWhatItShows)
{
    QWidget window;
    Label label(&window);
    label.setCaption(QStringLiteral("short"));
    // Taken before the longer caption replaces this one, as the baseline for the width check.
    const QSize shortSize = label.size();

    label.setCaptionUtf8("a much longer caption &&nbsp;");

    EXPECT_EQ(label.captionUtf8(), "a much longer caption &&nbsp;");
    EXPECT_EQ(label.text(), QStringLiteral("a much longer caption &nbsp;"));
    // No layout manages the label, so this match comes from the adjustSize call in setCaption.
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_GT(label.width(), shortSize.width());
    EXPECT_FALSE(label.autoFillBackground());
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

TEST(ClickableLabelTest, ClicksOnlyWhenTheLeftButtonIsPressedAndReleasedOverIt)
{
    QWidget window;
    window.resize(100, 100);
    Image picture(&window);
    picture.setGeometry(10, 10, 32, 32);
    window.show();
    // The spy counts across the whole test, so each later check for 1 means that no further click
    // was added.
    QSignalSpy clicks(&picture, &Image::clicked);

    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);

    QTest::mouseClick(&picture, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);

    // Both points are in the picture's own coordinates: (5, 5) lies inside its 32 by 32 area, (50,
    // 50) outside.
    QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(50, 50));  // dragged off before letting go
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
}  // namespace quire

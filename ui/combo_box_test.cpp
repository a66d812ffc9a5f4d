// The font list: a picked entry clicks, typing never does and stays as typed.
#include "ui/combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quire {
namespace {

// The spy is a member, so it already listens while the constructor body fills the list: a click
// caused by addItems or setCurrentIndex would spoil the counts below.
class ComboBoxTest : public ::testing::Test {
protected:
    ComboBoxTest()
    {
        list.addItems({QStringLiteral("Arial"), QStringLiteral("Tahoma"), QStringLiteral("Verdana")});
        list.setCurrentIndex(2);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        list.setFocus();
    }

    void type(const QString& text)
    {
        // Selecting everything first makes the typed keys replace the old text instead of adding
        // to it.
        list.lineEdit()->selectAll();
        QTest::keyClicks(list.lineEdit(), text);
    }

    QWidget window;
    ComboBox list{&window};
    QSignalSpy clicks{&list, &ComboBox::click};
};

TEST_F(ComboBoxTest, TypingReturnAndLeavingBoxNeitherClickNorChangeTheTypedText)
{
    // A face that is not in the list, one that differs from an entry only in case, and an exact
    // match.
    for (const QString& typed : {QStringLiteral("Georgia"), QStringLiteral("arial"), QStringLiteral("Arial")}) {
        type(typed);
        QTest::keyClick(list.lineEdit(), Qt::Key_Return);
        list.clearFocus();
        EXPECT_EQ(list.currentText(), typed);
        list.setFocus();
    }
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(list.count(), 3);
}

TEST_F(ComboBoxTest, TypingDoesNotCompleteAFaceName)
{
    type(QStringLiteral("Ta"));
    EXPECT_EQ(list.currentText(), QStringLiteral("Ta"));
}

TEST_F(ComboBoxTest, PickingAnEntryClicks)
{
    list.showPopup();
    QAbstractItemView* entries = list.view();
    // Row 0 is not the current entry (the fixture chose 2), so the pick also has to change the
    // text.
    const QRect arial = entries->visualRect(entries->model()->index(0, 0));
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, arial.center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.currentText(), QStringLiteral("Arial"));
}

TEST_F(ComboBoxTest, SteppingThroughTheEntriesWithTheArrowKeysPicksToo)
{
    // Up goes from index 2, Verdana, to index 1, Tahoma; the key is sent to whichever widget holds
    // the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.currentText(), QStringLiteral("Tahoma"));
}

}  // namespace
}  // namespace quire

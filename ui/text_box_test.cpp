// A text box: its typing limit holds the user but not the program, its change signal fires
// for every change but the design text, and its colours are 0x00BBGGRR values.
#include "ui/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quire {
namespace {

class TextBoxTest : public ::testing::Test {
protected:
    TextBoxTest()
    {
        window.resize(200, 50);
        box.setGeometry(0, 0, 100, 25);
        window.show();
        box.setFocus();
    }

    void select(int from, int length) { box.setSelection(from, length); }

    // Declared before the box so that it is destroyed after it: the box then leaves its parent
    // first, and the window never tries to delete a member.
    QWidget window;
    TextBox box{&window};
};

// Refusal, replacement and program writes are checked on one box, each step starting from the text
// the previous one left.
TEST_F(TextBoxTest, ALimitedBoxTakesOneTypedCharacterButAnyWrite)
{
    box.setTypingLimit(1);
    box.loadDesignText(QStringLiteral("4"));

    // Puts the cursor behind the "4" without selecting it, so the key would make "45" and finds no
    // room.
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("5"));
    EXPECT_EQ(box.text(), QStringLiteral("4"));

    // With the "4" selected, "7" replaces it and fits the limit of 1; "8" then has no room.
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("78"));
    EXPECT_EQ(box.text(), QStringLiteral("7"));

    box.setText(QStringLiteral("10"));
    EXPECT_EQ(box.text(), QStringLiteral("10"));
    // Longer than QLineEdit's default maximum of 32767, so this also fails if the constructor
    // stops raising that maximum.
    box.setTextUtf8(std::string(70000, '9'));
    EXPECT_EQ(box.text().size(), 70000);
}

TEST_F(TextBoxTest, APasteIsCutToTheRoomTheLimitLeaves)
{
    box.setTypingLimit(1);
    box.loadDesignText(QString());
    QApplication::clipboard()->setText(QStringLiteral("123"));

    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("1"));

    // The cursor now stands after the "1", so this paste would make "1123"; the shared "1" uses up
    // the limit and the whole edit is refused.
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("1"));
}

TEST_F(TextBoxTest, AnUnlimitedBoxTakesLongTypingAndPastes)
{
    box.loadDesignText(QString());
    QTest::keyClicks(&box, QStringLiteral("bgr.jpg"));
    // Together with the seven typed characters this passes QLineEdit's default maximum length,
    // which would otherwise cut the paste.
    QApplication::clipboard()->setText(QString(40000, QChar(u'x')));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text().size(), 7 + 40000);
    EXPECT_EQ(box.typingLimit(), 0);
}

TEST_F(TextBoxTest, TheChangeSignalFiresForTypingAndWritesButNotForTheDesignText)
{
    QSignalSpy changes(&box, &TextBox::change);
    box.loadDesignText(QStringLiteral("bgr.jpg"));
    EXPECT_EQ(changes.count(), 0);

    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(changes.count(), 1);
    box.setText(QString());
    EXPECT_EQ(changes.count(), 2);
    box.setText(QString());  // the same text: nothing changed
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(TextBoxTest, AChangeHandlerRunsInsideTheWriteThatFiredIt)
{
    std::vector<std::string> seen;
    QObject::connect(&box, &TextBox::change, [&] { seen.push_back("change " + box.textUtf8()); });

    box.setTextUtf8("a");
    seen.push_back("after write");
    box.setTextUtf8("");

    // "change a" standing before "after write" shows that the signal is delivered synchronously,
    // with the new text already readable in the handler.
    EXPECT_EQ(seen, (std::vector<std::string>{"change a", "after write", "change "}));
}

TEST_F(TextBoxTest, ColoursAreTakenAndGivenAsBgrValues)
{
    // The box sets no colours of its own, so these two values come from the palette the tests run
    // under.
    EXPECT_EQ(box.backColour(), 0x00FFFFFFu);
    EXPECT_EQ(box.foreColour(), 0x00000000u);

    box.setBackColour(0x000000FF);
    // Red is the lowest byte: 0x0A is red 10, 0xC8 green 200 and 0x0F blue 15.
    box.setForeColour(0x000FC80A);

    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(10, 200, 15));
    EXPECT_EQ(box.backColour(), 0x000000FFu);
    EXPECT_EQ(box.foreColour(), 0x000FC80Au);
}

}  // namespace
}  // namespace quire

// Drives Qt's real colour dialog offscreen, by its own buttons, from inside its modal loop.
#include "platform/qt/qt_colour_dialog.h"

#include "platform/qt/colour_value.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace quire {
namespace {

using Slots = std::array<std::uint32_t, 16>;

// Runs the user's part once the dialog is up; gives up and closes whatever is modal if it never shows.
void whenDialogOpens(std::function<void(QColorDialog&)> user)
{
    // The zero timer fires only once an event loop runs, here the modal loop inside ChooseColorA,
    // so this has to be called before that blocking call. The user's lambda may capture a test's
    // locals by reference because ChooseColorA doesn't return until the dialog has ended.
    QTimer::singleShot(0, [user] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QColorDialog*>(window); dialog && dialog->isVisible())
                return user(*dialog);
        // Without a dialog to act on, nothing would end the modal loop, so the failure also closes
        // what holds it.
        ADD_FAILURE() << "no colour dialog is open";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

// Reads Qt's application-wide store, which ChooseColorA has filled from the record before the
// dialog opens; it must be read before the user's part adds a colour.
Slots slotsOnScreen()
{
    Slots seen{};
    for (int i = 0; i < 16; ++i) seen[i] = fromQColor(QColorDialog::customColor(i));
    return seen;
}

void clickButton(QColorDialog& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

// The user's "Add to Custom Colors": the current colour goes into the next free slot, the first one.
void addCurrentToCustomColours(QColorDialog& dialog, const QColor& colour)
{
    // The button adds whatever colour is current, so the colour is set before the click.
    dialog.setCurrentColor(colour);
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().contains(QStringLiteral("Custom"))) return button->click();
    ADD_FAILURE() << "the dialog has no button that adds a custom colour";
}

class QtColourDialogTest : public ::testing::Test {
protected:
    // Red is 0x000000FF, a value none of the offered slots holds, so a slot that ChooseColorA
    // failed to seed shows up in the comparison.
    void SetUp() override
    {
        owner.show();
        // What an earlier, cancelled dialog could have left in Qt's application-wide store.
        for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, Qt::red);
    }

    // The record points into the caller's palette without copying it, so the palette must outlive
    // the record and receives the colours read back after OK.
    CHOOSECOLOR recordFor(Slots& palette)
    {
        CHOOSECOLOR record;
        record.lStructSize = 36;
        record.hwndOwner = &owner;
        record.lpCustColors = palette.data();
        return record;
    }

    QWidget owner;
    QtColourDialog colours;
    // The first and last slots are filled to catch a loop that stops short. 0x000FC80A is red 10,
    // green 200, blue 15: three different channels, so swapped ones are noticed.
    Slots offered{0x000FC80A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00123456};
};

TEST_F(QtColourDialogTest, OkHandsBackTheChosenColourAndTheSlotsAsTheUserLeftThem)
{
    Slots palette = offered;
    CHOOSECOLOR record = recordFor(palette);
    record.rgbResult = 0x00FFFFFF;  // must not preset the dialog
    QWidget* parent = nullptr;
    bool modal = false, native = true;
    QColor openedOn;
    Slots shown{};
    whenDialogOpens([&](QColorDialog& dialog) {
        parent = dialog.parentWidget();
        modal = dialog.isModal();
        native = !dialog.testOption(QColorDialog::DontUseNativeDialog);
        openedOn = dialog.currentColor();
        // Taken before the add below, which changes slot 0 of the same store.
        shown = slotsOnScreen();
        addCurrentToCustomColours(dialog, QColor(151, 150, 150));
        // Set after the custom colour, which had made itself current; OK returns the colour that
        // is current last.
        dialog.setCurrentColor(QColor(10, 200, 15));
        clickButton(dialog, QDialogButtonBox::Ok);
    });

    EXPECT_NE(colours.ChooseColorA(record), 0);

    EXPECT_EQ(parent, &owner);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(native);
    EXPECT_EQ(openedOn, QColor(Qt::black));
    EXPECT_EQ(shown, offered);
    // Red 10 is 0x0A in the low byte, green 200 is 0xC8 and blue 15 is 0x0F in the third byte.
    EXPECT_EQ(record.rgbResult, 0x000FC80Au);
    Slots expected = offered;
    // The added colour (151, 150, 150) is 0x97 in the low byte and 0x96 in the other two. The
    // other fifteen slots must come back as offered.
    expected[0] = 0x00969697;
    EXPECT_EQ(palette, expected);
}

struct EndWithoutChoice {
    const char* name;
    std::function<void(QColorDialog&)> end;
    friend void PrintTo(const EndWithoutChoice& way, std::ostream* out) { *out << way.name; }
};

class QtColourDialogEndTest : public QtColourDialogTest, public ::testing::WithParamInterface<EndWithoutChoice> {};

// For each way of leaving without OK, ChooseColorA returns before it writes the result or the
// palette, so both keep their values.
TEST_P(QtColourDialogEndTest, ReturnsZeroAndForgetsItsCustomColours)
{
    Slots palette = offered;
    CHOOSECOLOR record = recordFor(palette);
    whenDialogOpens([&](QColorDialog& dialog) {
        addCurrentToCustomColours(dialog, QColor(1, 2, 3));
        dialog.setCurrentColor(QColor(200, 100, 50));
        GetParam().end(dialog);
    });

    EXPECT_EQ(colours.ChooseColorA(record), 0);
    EXPECT_EQ(record.rgbResult, 0u);
    EXPECT_EQ(palette, offered);

    // Qt's store still holds (1, 2, 3) in slot 0 after the first dialog. The second shows the
    // offered slots only because each opening seeds them again from the record.
    Slots shownNext{};
    whenDialogOpens([&](QColorDialog& dialog) {
        shownNext = slotsOnScreen();
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(colours.ChooseColorA(record), 0);
    EXPECT_EQ(shownNext, offered);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QtColourDialogEndTest,
    ::testing::Values(
        EndWithoutChoice{"Cancel", [](QColorDialog& d) { clickButton(d, QDialogButtonBox::Cancel); }},
        EndWithoutChoice{"Escape", [](QColorDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        EndWithoutChoice{"CloseBox", [](QColorDialog& d) { d.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire

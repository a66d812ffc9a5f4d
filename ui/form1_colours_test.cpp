// The colour buttons with a scripted colour dialog: what a confirmed colour puts into its field,
// what a cancelled one leaves alone, and the custom colours the two buttons share.
#include "ui/form1.h"

#include "tests/support/form1_fixture.h"
#include "tests/support/scripted/scripted_toolkit.h"

#include <gtest/gtest.h>

#include <climits>

namespace quire {
namespace {

using Slots = std::array<std::uint32_t, 16>;
using Answer = ScriptedColourDialog::Answer;

// Colour values hold red in the low byte, then green, then blue, so 0x000000FF is red. These two
// read the same in either byte order.
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t Black = 0x00000000;

// Everything a pick changes in a field, compared as one value so that a test can show that none of
// it moved.
struct FieldLook {
    std::string text;
    std::uint32_t fore, back;
    bool operator==(const FieldLook&) const = default;
    // GoogleTest finds this friend by argument-dependent lookup and prints both looks with it when
    // a comparison fails.
    friend void PrintTo(const FieldLook& look, std::ostream* out)
    {
        *out << look.text << " fore " << std::hex << look.fore << " back " << look.back;
    }
};

FieldLook lookOf(const TextBox& field)
{
    return {field.textUtf8(), field.foreColour(), field.backColour()};
}

class ColourChooserTest : public test_support::Form1Fixture {
protected:
    // Bound to the fixture's own services, so answers queued here are the ones the form's buttons
    // receive.
    ScriptedColourDialog& dialog = services.colourDialog;
};

// One colour with its parts and the look it must give the field. For 0x000FC80A the low byte 0x0A
// is red 10, 0xC8 is green 200 and 0x0F is blue 15, written as "#0AC80F".
struct WorkedExample {
    const char* name;
    std::uint32_t value;
    std::int16_t red, green, blue;
    const char* text;
    std::uint32_t back;
};

class WorkedExampleTest : public ColourChooserTest, public ::testing::WithParamInterface<WorkedExample> {};

TEST_P(WorkedExampleTest, FieldShowsInkOnGround)
{
    const WorkedExample& example = GetParam();
    dialog.answers.push_back(Answer{example.value, std::nullopt});

    form.Command4->click();

    EXPECT_EQ(lookOf(*form.Text6), (FieldLook{example.text, example.value, example.back}));
    // The form keeps the parts beside the field's text, so they are checked on their own.
    EXPECT_EQ(form.colourDialog().PickR, example.red);
    EXPECT_EQ(form.colourDialog().PickG, example.green);
    EXPECT_EQ(form.colourDialog().PickB, example.blue);
}

// The ground turns on the sum of the three parts: up to 450 it is white, from 451 black. The two
// grey rows sit on either side of that limit. GoogleTest needs the generated names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Colours, WorkedExampleTest,
    ::testing::Values(WorkedExample{"PureRed", 0x000000FF, 255, 0, 0, "#FF0000", White},
                      WorkedExample{"DarkBlue", 0x00800000, 0, 0, 128, "#000080", White},
                      WorkedExample{"PartsBelowSixteen", 0x000FC80A, 10, 200, 15, "#0AC80F", White},
                      WorkedExample{"PartBelowTen", 0x00050000, 0, 0, 5, "#000005", White},
                      WorkedExample{"MidGreySumsTo450", 0x00969696, 150, 150, 150, "#969696", White},
                      WorkedExample{"OneRedStepSumsTo451", 0x00969697, 151, 150, 150, "#979696", Black},
                      WorkedExample{"Yellow", 0x0000FFFF, 255, 255, 0, "#FFFF00", Black},
                      WorkedExample{"White", 0x00FFFFFF, 255, 255, 255, "#FFFFFF", Black},
                      WorkedExample{"Black", 0x00000000, 0, 0, 0, "#000000", White}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourChooserTest, EachOpeningGetsAFreshRecordNotPresetToTheFieldsColour)
{
    // The first pick leaves red in the form's state, so a record preset from an earlier pick would
    // show up in the second call.
    dialog.answers.push_back(Answer{0x000000FF, std::nullopt});
    form.Command4->click();
    form.Text12->setTextUtf8("#00FF00");  // typed by the user
    form.Command5->click();

    ASSERT_EQ(dialog.calls.size(), 2u);
    for (const ScriptedColourDialog::Call& call : dialog.calls) {
        EXPECT_EQ(call.record.lStructSize, 36u);
        EXPECT_EQ(call.record.hwndOwner, static_cast<QWidget*>(&form));
        EXPECT_EQ(call.record.hInstance, nullptr);
        EXPECT_EQ(call.record.rgbResult, 0u);
        EXPECT_EQ(call.record.Flags, 0u);
        EXPECT_EQ(call.record.lCustData, 0);
        EXPECT_EQ(call.record.lpfnHook, nullptr);
        EXPECT_EQ(call.record.lpTemplateName, nullptr);
        // Only the pointer is checked: it led to an array local to PickColor, gone by now, and
        // must not be followed here.
        EXPECT_NE(call.record.lpCustColors, nullptr);
    }
}

TEST_F(ColourChooserTest, CancelLeavesFieldThePartsAndTheCustomColoursAsTheyWere)
{
    // The slots not listed are zero. A confirmed pick first gives the field, the parts and the
    // slots values that a wrongly applied Cancel would visibly change.
    const Slots kept{0x00010203};
    dialog.answers.push_back(Answer{0x000FC80A, kept});
    form.Command4->click();
    const FieldLook before = lookOf(*form.Text6);
    const ColourDialogState state = form.colourDialog();

    dialog.answers.push_back(std::nullopt);  // a plain Cancel
    form.Command4->click();
    dialog.answers.push_back(Answer{0x00FFFFFF, Slots{0x00ABCDEF}, false});  // slots edited, then Cancel
    form.Command4->click();

    EXPECT_EQ(lookOf(*form.Text6), before);
    EXPECT_EQ(form.colourDialog().PickR, state.PickR);
    EXPECT_EQ(form.colourDialog().PickG, state.PickG);
    EXPECT_EQ(form.colourDialog().PickB, state.PickB);
    EXPECT_EQ(form.colourDialog().CustomColors, state.CustomColors);
}

TEST_F(ColourChooserTest, CustomColoursOfAnyButtonReachNextOpeningUnlessCancelled)
{
    // The first and the sixteenth slot are set, so a copy that stops short of the end is noticed.
    const Slots first{0x00030201, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00FFFFFF};
    const Slots second{0x00030201, 0x00969697};
    // Answers are used in order, one an opening: Command4 confirms the first set, Command5 is
    // offered it and confirms the second, Command5 then cancels an edit, and Command4 must still
    // be offered the second set.
    dialog.answers = {Answer{0x000000FF, first}, Answer{0x00FF0000, second},
                      Answer{0x00FF0000, Slots{0x00ABCDEF}, false}, std::nullopt};

    form.Command4->click();
    form.Command5->click();
    form.Command5->click();
    form.Command4->click();

    ASSERT_EQ(dialog.calls.size(), 4u);
    EXPECT_EQ(dialog.calls[0].offeredSlots, Slots{});  // 16 black slots after start-up
    EXPECT_EQ(dialog.calls[1].offeredSlots, first);
    EXPECT_EQ(dialog.calls[2].offeredSlots, second);
    EXPECT_EQ(dialog.calls[3].offeredSlots, second);
    // Slot n in bytes 4(n-1) to 4(n-1)+3, low byte first.
    const std::array<std::uint8_t, 8> firstTwoSlots{0x01, 0x02, 0x03, 0x00, 0x97, 0x96, 0x96, 0x00};
    EXPECT_TRUE(std::equal(firstTwoSlots.begin(), firstTwoSlots.end(), form.colourDialog().CustomColors.begin()));
}

struct FieldButton {
    const char* name;
    // Pointers to the form's members, since the table is built before any form exists; each test
    // applies them to its own form.
    QPushButton* const Form1::*button;
    TextBox* const Form1::*picked;
    TextBox* const Form1::*other;
};

class FieldButtonTest : public ColourChooserTest, public ::testing::WithParamInterface<FieldButton> {};

TEST_P(FieldButtonTest, APickForOneFieldLeavesTheOtherAlone)
{
    const FieldButton& field = GetParam();
    TextBox& other = *(form.*field.other);
    // A text of its own makes any overwriting of the other field visible.
    other.setTextUtf8("#123456");
    const FieldLook otherBefore = lookOf(other);
    dialog.answers.push_back(Answer{0x00FFFFFF, std::nullopt});

    (form.*field.button)->click();

    EXPECT_EQ(lookOf(*(form.*field.picked)), (FieldLook{"#FFFFFF", White, Black}));
    EXPECT_EQ(lookOf(other), otherBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FieldButtonTest,
    ::testing::Values(FieldButton{"HeadingColour", &Form1::Command4, &Form1::Text6, &Form1::Text12},
                      FieldButton{"TextColour", &Form1::Command5, &Form1::Text12, &Form1::Text6}),
    [](const auto& info) { return std::string(info.param.name); });

// For a negative value division and an arithmetic shift differ: -1 / 256 is 0, so green is 0,
// while -1 >> 8 is -1 and would give 255. For -257 the low byte is 255, -257 / 256 is -1, giving
// green 255, and -257 / 65536 is 0, giving blue 0.
TEST_F(ColourChooserTest, ColorSplitDividesTowardZeroRatherThanShifting)
{
    struct Case {
        std::int32_t value;
        std::int16_t red, green, blue;
    };
    for (const Case& c : {Case{0x00123456, 0x56, 0x34, 0x12}, Case{-1, 255, 0, 0}, Case{-257, 255, 255, 0},
                          Case{INT32_MIN, 0, 0, 0}}) {
        // No part can come out as -1, so an output left unwritten fails the check.
        std::int16_t red = -1, green = -1, blue = -1;
        form.ColorSplit(c.value, red, green, blue);
        EXPECT_EQ(red, c.red) << c.value;
        EXPECT_EQ(green, c.green) << c.value;
        EXPECT_EQ(blue, c.blue) << c.value;
    }
}

}  // namespace
}  // namespace quire

// The field adjusters: the size and indent steppers, the background toggle, and the change
// handlers that keep the indent indicator and BackgroundAttr in step with their fields.
#include "ui/form1.h"

#include "core/design_fields.h"
#include "core/page_format.h"
#include "ui/adjuster_texts.h"

namespace quire {
namespace {

constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t Red = 0x000000FF;
constexpr int LargestFontSize = 7;
constexpr int LongestIndent = 30;

// Steps a font size up by one in the user's number format, back to 1 past the largest size.
// A text that is no number gets a beep and stays.
void stepFontSize(TextBox& field, const NumberServices& numbers, Beeper& beeper)
{
    if (!numbers.isNumeric(field.textUtf8())) {
        beeper.beep();
        return;
    }
    field.setTextUtf8(numbers.toText(numbers.toDouble(field.textUtf8()) + 1));
    if (numbers.toDouble(field.textUtf8()) > LargestFontSize) field.setTextUtf8("1");
}

}  // namespace

void Form1::Command7_Click()
{
    stepFontSize(*Text7, toolkit_.numbers, toolkit_.beeper);
}

void Form1::Command8_Click()
{
    stepFontSize(*Text8, toolkit_.numbers, toolkit_.beeper);
}

void Form1::Command9_Click()
{
    stepFontSize(*Text9, toolkit_.numbers, toolkit_.beeper);
}

void Form1::Command6_Click()
{
    Text1->setTextUtf8(Text1->textUtf8() + adjuster_text::IndentStep);
    if (Text1->text().length() > LongestIndent) Text1->setTextUtf8(std::string());
}

void Form1::Text1_Change()
{
    if (!Text1->text().isEmpty()) {
        Text1->setBackColour(White);
        Label1->setCaptionUtf8(adjuster_text::IndentPresent);
    } else {
        Text1->setBackColour(Red);
        Label1->setCaptionUtf8(adjuster_text::IndentMissing);
    }
}

void Form1::Command10_Click()
{
    Text11->setTextUtf8(Text11->text().isEmpty() ? DesignPictureName : std::string());
}

void Form1::Text11_Change()
{
    BackgroundAttr = backgroundAttribute(Text11->textUtf8());
}

void Form1::Combo1_Click()
{
    Command1->setFocus();
}

}  // namespace quire

// The field adjusters: the size and indent steppers, the background toggle, and the change
// handlers that keep the indent indicator and BackgroundAttr in step with their fields.
#include "ui/form1.h"

#include "core/design_fields.h"
#include "core/page_format.h"
#include "ui/adjuster_texts.h"

#include <string>

namespace quire {
namespace {

// Steps, toggles and watches the form's fields. The buttons only write to their field; the
// indicator, BackgroundAttr and the accessible descriptions follow from the field's change
// signals, so typing and clicking have the same effect. A stepper writes the raised value first
// and checks the limit afterwards, so a click that wraps signals two changes. Clicks and
// descriptions share the same limit checks, which keeps the announced step and the real one alike.
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t Red = 0x000000FF;
constexpr int LargestFontSize = 7;
// Counted in characters, not steps: five steps of six characters just fit.
constexpr int LongestIndent = 30;

// A font size one up, in the user's number format.
std::string oneSizeUp(const std::string& size, const NumberServices& numbers)
{
    return numbers.toText(numbers.toDouble(size) + 1);
}

// Needs a numeric text. Exactly 7 is allowed; 7,5 is past it.
bool pastLargestSize(const std::string& size, const NumberServices& numbers)
{
    return numbers.toDouble(size) > LargestFontSize;
}

// Steps a font size up by one, back to 1 past the largest size. A text that is no number gets
// a beep and stays.
void stepFontSize(TextBox& field, const NumberServices& numbers, Beeper& beeper)
{
    // Comes before any conversion; an empty field is refused as well.
    if (!numbers.isNumeric(field.textUtf8())) {
        beeper.beep();
        return;
    }
    field.setTextUtf8(oneSizeUp(field.textUtf8(), numbers));
    if (pastLargestSize(field.textUtf8(), numbers)) field.setTextUtf8("1");
}

bool pastLongestIndent(const QString& indent)
{
    return indent.length() > LongestIndent;
}

// Works out the click's result without touching the field.
QString sizeStepDescription(const std::string& size, const NumberServices& numbers)
{
    if (!numbers.isNumeric(size)) return QString::fromUtf8(adjuster_text::SizeStepRefused);
    const std::string next = oneSizeUp(size, numbers);
    if (pastLargestSize(next, numbers)) return QString::fromUtf8(adjuster_text::SizeStepBackToOne);
    return QString::fromUtf8(adjuster_text::SizeStepGives).arg(QString::fromStdString(next));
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
    if (pastLongestIndent(Text1->text())) Text1->setTextUtf8(std::string());
}

// A single space already counts as an indent.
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

// A typed name is not remembered: after clearing, the next click brings back the design's picture.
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

void Form1::describeSteppers()
{
    const auto describe = [this] {
        const NumberServices& numbers = toolkit_.numbers;
        Command7->setAccessibleDescription(sizeStepDescription(Text7->textUtf8(), numbers));
        Command8->setAccessibleDescription(sizeStepDescription(Text8->textUtf8(), numbers));
        Command9->setAccessibleDescription(sizeStepDescription(Text9->textUtf8(), numbers));
        // Asks about the text as it would be after the step, just as the click does.
        Command6->setAccessibleDescription(QString::fromUtf8(
            pastLongestIndent(Text1->text() + QString::fromUtf8(adjuster_text::IndentStep))
                ? adjuster_text::IndentStepEmpties
                : adjuster_text::IndentStepAdds));
        Command10->setAccessibleDescription(QString::fromUtf8(
            Text11->text().isEmpty() ? adjuster_text::PictureStepRestores : adjuster_text::PictureStepRemoves));
    };
    // textChanged also fires for the program's own writes, which textEdited would not.
    for (TextBox* field : {Text7, Text8, Text9, Text1, Text11}) connect(field, &QLineEdit::textChanged, this, describe);
    // Covers the starting texts, before any change is signalled.
    describe();
}

}  // namespace quire

// The colour chooser: the two colour buttons pick a colour in the system dialog for their field.
#include "ui/form1.h"

#include "core/colour_pick.h"

namespace quire {
namespace {

// The record's size as the system dialog's 8-bit form knows it.
constexpr std::uint32_t ChooseColorRecordSize = 36;

}  // namespace

void Form1::Command4_Click()
{
    PickColor(*Text6);
}

void Form1::Command5_Click()
{
    PickColor(*Text12);
}

void Form1::PickColor(TextBox& target)
{
    // The dialog works on a copy: custom colours edited in a dialog that is cancelled stay out.
    CustomColourSlots customColours = unpackCustomColours(colourDialog_.CustomColors);
    CHOOSECOLOR record;
    record.lStructSize = ChooseColorRecordSize;
    record.hwndOwner = hWnd();
    record.lpCustColors = customColours.data();
    if (toolkit_.colourDialog.ChooseColorA(record) == 0) return;

    ColorSplit(static_cast<std::int32_t>(record.rgbResult), colourDialog_.PickR, colourDialog_.PickG, colourDialog_.PickB);
    target.setTextUtf8(colourText(colourDialog_.PickR, colourDialog_.PickG, colourDialog_.PickB));
    target.setForeColour(record.rgbResult);
    target.setBackColour(contrastingBackColour(colourDialog_.PickR, colourDialog_.PickG, colourDialog_.PickB));
    colourDialog_.CustomColors = packCustomColours(customColours);
}

void Form1::ColorSplit(const std::int32_t& RGBMix, std::int16_t& R, std::int16_t& G, std::int16_t& B)
{
    R = static_cast<std::int16_t>(RGBMix & 0xFF);
    G = static_cast<std::int16_t>((RGBMix / 256) & 0xFF);
    B = static_cast<std::int16_t>((RGBMix / 65536) & 0xFF);
}

}  // namespace quire

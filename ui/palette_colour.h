#pragma once
// One colour of a control's palette, set from a 0x00BBGGRR value: the text boxes' colours and
// the grey labels go through here.
#include "platform/qt/colour_value.h"

#include <QPalette>
#include <QWidget>

#include <cstdint>

namespace quire {

/// Sets one colour of the control's palette from a 0x00BBGGRR value.
inline void setPaletteColour(QWidget& control, QPalette::ColorRole role, std::uint32_t value)
{
    QPalette colours = control.palette();
    colours.setColor(role, toQColor(value));
    control.setPalette(colours);
}

}  // namespace quire

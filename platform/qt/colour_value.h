#pragma once
// The move between the program's colour values (0x00BBGGRR, red in the low byte) and Qt's
// colours; every control that takes a colour value goes through here.
#include <QColor>
#include <QPalette>
#include <QWidget>

#include <cstdint>

namespace quire {

/// The Qt colour of a 0x00BBGGRR value; the high byte is ignored.
inline QColor toQColor(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

/// The 0x00BBGGRR value of a Qt colour.
inline std::uint32_t fromQColor(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8 |
           static_cast<std::uint32_t>(rgb.blue()) << 16;
}

/// Sets one colour of the control's palette from a 0x00BBGGRR value.
inline void setPaletteColour(QWidget& control, QPalette::ColorRole role, std::uint32_t value)
{
    QPalette colours = control.palette();
    colours.setColor(role, toQColor(value));
    control.setPalette(colours);
}

}  // namespace quire

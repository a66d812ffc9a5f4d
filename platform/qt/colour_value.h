#pragma once
// The move between the program's colour values (0x00BBGGRR, red in the low byte) and Qt's
// colours, for the colour dialog and every control that takes a colour value.
#include <QColor>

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

}  // namespace quire

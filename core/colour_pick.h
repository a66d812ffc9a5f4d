#pragma once
// What a confirmed colour pick puts into the window: the field's colour text, the ground it
// is shown on, and the custom colours moved between the window's 64 bytes and the dialog's
// 16 slots.
#include <array>
#include <cstdint>
#include <string>

namespace quire {

using CustomColourSlots = std::array<std::uint32_t, 16>;  ///< 0x00BBGGRR values, slot 1 first
using CustomColourBytes = std::array<std::uint8_t, 64>;   ///< the same, each value low byte first

/// "#" and two upper-case hexadecimal digits each of red, green and blue (each 0 to 255).
std::string colourText(std::int16_t R, std::int16_t G, std::int16_t B);
/// The ground a field shows a colour on: white when the parts' mean is at most 150, else black.
std::uint32_t contrastingBackColour(std::int16_t R, std::int16_t G, std::int16_t B);
/// The 16 slots held in the bytes.
CustomColourSlots unpackCustomColours(const CustomColourBytes& bytes);
/// The bytes that hold the 16 slots.
CustomColourBytes packCustomColours(const CustomColourSlots& colours);

}  // namespace quire

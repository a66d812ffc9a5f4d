/*
 * Pure conversions for a picked colour: its text, a readable ground for it, and custom colours to
 * and from bytes. Packing and unpacking are exact inverses.
 */
#include "core/colour_pick.h"

#include <cstdio>

namespace quire {
namespace {

constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t Black = 0x00000000;

}  // namespace

std::string colourText(std::int16_t R, std::int16_t G, std::int16_t B)
{
    // Seven characters and the terminating zero; the masks keep each part to two digits, so it
    // always fits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", R & 0xFF, G & 0xFF, B & 0xFF);
    return text;
}

std::uint32_t contrastingBackColour(std::int16_t R, std::int16_t G, std::int16_t B)
{
    // A mean of at most 150 is a sum of at most 450: whole numbers need no division.
    return R + G + B <= 450 ? White : Black;
}

CustomColourSlots unpackCustomColours(const CustomColourBytes& bytes)
{
    CustomColourSlots colours{};
    // The slot must start at zero because bytes are OR-ed in, lowest first: 12 34 56 00 in
    // hexadecimal becomes 0x00563412. Widening before the shift keeps the top byte out of a signed
    // int's sign bit.
    for (std::size_t slot = 0; slot < colours.size(); ++slot)
        for (std::size_t byte = 0; byte < 4; ++byte)
            colours[slot] |= static_cast<std::uint32_t>(bytes[4 * slot + byte]) << (8 * byte);
    return colours;
}

CustomColourBytes packCustomColours(const CustomColourSlots& colours)
{
    CustomColourBytes bytes{};
    for (std::size_t slot = 0; slot < colours.size(); ++slot)
        for (std::size_t byte = 0; byte < 4; ++byte)
            bytes[4 * slot + byte] = static_cast<std::uint8_t>(colours[slot] >> (8 * byte));
    return bytes;
}

}  // namespace quire

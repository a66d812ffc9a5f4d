#include "platform/unmarked_utf16.h"

#include <algorithm>

namespace quire {
namespace {

// As many characters as a few pages of text: the pattern holds from the first line.
constexpr std::size_t SampleCharacters = 8 * 1024;

/// Whether a pair of bytes is, high byte and low, a character of ASCII (or Latin-1), of
/// Cyrillic, or a dash, a quote or the ellipsis (U+2010 to U+203F).
bool isTextCharacter(char high, char low)
{
    return high == '\0' || high == '\x04' || (high == '\x20' && low >= '\x10' && low <= '\x3F');
}

}  // namespace

std::optional<std::string_view> detectUnmarkedUtf16(std::string_view bytes)
{
    const std::size_t characters = std::min(bytes.size() / 2, SampleCharacters);
    if (characters == 0) return std::nullopt;
    std::size_t first = 0, second = 0;
    for (std::size_t i = 0; i < characters; ++i) {
        first += isTextCharacter(bytes[2 * i], bytes[2 * i + 1]);
        second += isTextCharacter(bytes[2 * i + 1], bytes[2 * i]);
    }
    // Three characters in four of ASCII or Cyrillic; in the other half, a rare letter
    // (U+0100, U+0404 "Є") at most.
    const auto holds = [&](std::size_t high, std::size_t low) { return high * 4 >= characters * 3 && low * 16 <= characters; };
    if (holds(second, first)) return "UTF-16LE";
    if (holds(first, second)) return "UTF-16BE";
    return std::nullopt;
}

}  // namespace quire

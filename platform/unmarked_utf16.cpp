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
    const std::size_t pairs = std::min(bytes.size() / 2, SampleCharacters);
    std::size_t characters = 0, first = 0, second = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        const char one = bytes[2 * i], other = bytes[2 * i + 1];
        // U+0000 is no character of text (UTF-32 has two such bytes in every character), and
        // "Є", U+0404, reads the same in either order.
        if (one == '\0' && other == '\0') return std::nullopt;
        if (one == '\x04' && other == '\x04') continue;
        ++characters;
        first += isTextCharacter(one, other);
        second += isTextCharacter(other, one);
    }
    // Three characters in four of ASCII or Cyrillic, and seldom one the other way round.
    const auto holds = [&](std::size_t high, std::size_t low) {
        return characters > 0 && high * 4 >= characters * 3 && low * 16 <= characters;
    };
    if (holds(second, first)) return "UTF-16LE";
    if (holds(first, second)) return "UTF-16BE";
    return std::nullopt;
}

}  // namespace quire

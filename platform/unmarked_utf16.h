#pragma once
// UTF-16 saved without a byte-order mark. Cyrillic and ASCII text in UTF-16 has a zero byte
// or 0x04 (or, for a dash or a quote, 0x20) in the high half of nearly every character and
// seldom in the other; an 8-bit or UTF-8 text has no zero byte and no 0x04 at all, so the
// pattern tells UTF-16 and its byte order apart from every code page.
#include <optional>
#include <string_view>

namespace quire {

/// "UTF-16LE" or "UTF-16BE" for text in UTF-16 without a mark; nothing for any other.
std::optional<std::string_view> detectUnmarkedUtf16(std::string_view bytes);

}  // namespace quire

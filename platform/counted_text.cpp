/*
 * Works on lead and continuation bytes alone, without decoding or validating; the cutting
 * functions return views into the caller's buffer.
 */
#include "platform/counted_text.h"

namespace quire {
namespace {

// A continuation byte never starts a character, so counting the other bytes counts characters.
bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char byte : text) count += isContinuationByte(byte) ? 0 : 1;
    return count;
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t units = characterCount(text);
    // Four-byte characters start at 0xF0 and need a surrogate pair: "😀" counts 1 + 1 = 2.
    for (char byte : text) units += static_cast<unsigned char>(byte) >= 0xF0 ? 1 : 0;
    return units;
}

std::string_view withoutLastCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = text.size();
    for (; count > 0 && end > 0; --count) {
        --end;
        while (end > 0 && isContinuationByte(text[end])) --end;
    }
    return text.substr(0, end);
}

std::string_view beforeFirstNul(std::string_view text)
{
    // Without a NUL, find gives npos, which substr clamps to the whole text.
    return text.substr(0, text.find('\0'));
}

}  // namespace quire

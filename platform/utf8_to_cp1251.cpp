#include "platform/utf8_to_cp1251.h"

#include "platform/cp1251_table.h"
#include "platform/letters_block.h"
#include "platform/utf8_sequence.h"

#include <algorithm>
#include <cstring>


namespace quire {
namespace {

// The most one step of the conversion writes: a block of 16 ASCII bytes, or the longest
// reference.
constexpr std::size_t Slack = 16;
static_assert(Slack >= LongestReference && Slack >= AsciiBlockBytes);

/// Converts from `from` towards end into `to` while every character has a byte of its own
/// in the code page and `to` stays below limit; stops at the first character that has not
/// (one to be written as a reference, or an invalid sequence) and leaves `from` there.
/// inPlace: `to` runs behind `from` in the same buffer, and nothing is written past what has
/// been read; otherwise `to` has Slack bytes of room past limit. Blocks of letters go `way`.
void convertWhileByteForByte(const unsigned char*& from, const unsigned char* end, char*& to, const char* limit,
                             bool inPlace, LetterBlocks way)
{
    const Cp1251Table& cp1251 = cp1251Table();
    // Kept in locals: a write through a char pointer may alias anything, the references too.
    const unsigned char* p = from;
    char* o = to;
    const char* roomEnd = inPlace ? limit : limit + Slack;
    const bool blocks = way != LetterBlocks::None;
    while (p < end && o <= limit) {
        // Books are mostly ASCII even in Russian (spaces, digits, punctuation, markup) and the
        // rest mostly letters А–я: blocks of them go whole, where the processor can.
        if (blocks) {
            convertLettersBlocks(p, end, o, roomEnd, inPlace, way);
            if (p == end || o > limit) break;
        }
        if (copyAsciiBlock(p, end, o, inPlace)) continue;
        // Fewer than sixteen ASCII bytes stand before the next other one: within the slack.
        while (p < end && *p < 0x80) *o++ = static_cast<char>(*p++);
        // A word of Russian is a run of two-byte letters: they are taken in a loop of their own.
        while (end - p >= 2 && o <= limit) {
            const unsigned lead = p[0], next = p[1];
            if (lead - 0xC2u > 0xDFu - 0xC2u || !isContinuation(static_cast<unsigned char>(next))) break;
            const unsigned char byte = cp1251.byteOfTwoByte((lead & 0x1F) << 6 | (next & 0x3F));
            if (byte == 0) break;
            *o++ = static_cast<char>(byte);
            p += 2;
        }
        if (p == end || o > limit) break;
        if (*p < 0x80) {
            *o++ = static_cast<char>(*p++);
            continue;
        }
        const Utf8Sequence decoded = decodeUtf8Sequence(p, end);
        const unsigned char byte = decoded.length == 0 ? 0 : cp1251.byteOf(decoded.code);
        if (byte == 0) break;
        *o++ = static_cast<char>(byte);
        p += decoded.length;
    }
    from = p;
    to = o;
}

/// Puts back the UTF-8 that the first `written` bytes of text were converted from, ending
/// where the conversion had read to: every one of them is a byte the table gives, whose
/// UTF-8 is exactly one sequence. Works from the end, so that nothing is overwritten before
/// it is read.
void restoreUtf8(std::string& text, std::size_t written, std::size_t readTo)
{
    const Cp1251Table& cp1251 = cp1251Table();
    std::size_t at = readTo;
    for (std::size_t i = written; i-- > 0;) {
        const std::string_view utf8 = cp1251.utf8Of(static_cast<unsigned char>(text[i]));
        at -= utf8.size();
        std::memcpy(text.data() + at, utf8.data(), utf8.size());
    }
}

}  // namespace

Utf8ToCp1251::Utf8ToCp1251(std::size_t expected, LetterBlocks way)
    : room_(std::make_unique_for_overwrite<char[]>(expected + Slack)), size_(expected + Slack), way_(way)
{
}

char* Utf8ToCp1251::grow(char* written)
{
    used_ = static_cast<std::size_t>(written - room_.get());
    const std::size_t size = std::max(size_ * 2, used_ + 2 * Slack);
    auto larger = std::make_unique_for_overwrite<char[]>(size);
    std::memcpy(larger.get(), room_.get(), used_);
    room_ = std::move(larger);
    size_ = size;
    return room_.get() + used_;
}

bool Utf8ToCp1251::append(std::string_view utf8, InvalidUtf8 invalid)
{
    auto p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto end = p + utf8.size();
    char* o = room_.get() + used_;
    bool valid = true;
    while (p < end) {
        // Every step writes at most Slack bytes past the limit.
        convertWhileByteForByte(p, end, o, room_.get() + size_ - Slack, false, way_);
        if (p == end) break;
        if (o > room_.get() + size_ - Slack) {
            o = grow(o);
            continue;
        }
        const Utf8Sequence decoded = decodeUtf8Sequence(p, end);
        if (decoded.length == 0) {
            if (invalid == InvalidUtf8::Stop) {
                valid = false;
                break;
            }
            if (invalid == InvalidUtf8::AsWindows1251) {
                *o++ = static_cast<char>(*p++);
                ++takenAsWindows1251_;
                continue;
            }
            o = writeReference(o, ReplacementCharacter);
            ++p;
            continue;
        }
        o = writeReference(o, decoded.code);
        p += decoded.length;
    }
    used_ = static_cast<std::size_t>(o - room_.get());
    return valid;
}

namespace {

/// convertUtf8InPlace, adding to taken the bytes taken as windows-1251.
bool convertInPlace(std::string& text, std::size_t skipped, InvalidUtf8 invalid, LetterBlocks way, std::size_t& taken)
{
    const std::string skippedBytes = text.substr(0, skipped);
    const auto begin = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* p = begin + skipped;
    const unsigned char* end = begin + text.size();
    char* o = text.data();
    // A character of one byte or more becomes one byte, so the writing never overtakes the
    // reading; the first one that needs more (a reference) sends the rest through a room of
    // its own. A stray byte taken as windows-1251 is one byte for one as well.
    convertWhileByteForByte(p, end, o, text.data() + text.size(), true, way);
    while (invalid == InvalidUtf8::AsWindows1251 && p != end && decodeUtf8Sequence(p, end).length == 0) {
        *o++ = static_cast<char>(*p++);
        ++taken;
        convertWhileByteForByte(p, end, o, text.data() + text.size(), true, way);
    }
    const auto written = static_cast<std::size_t>(o - text.data());
    if (p == end) {
        text.resize(written);
        return true;
    }
    Utf8ToCp1251 rest(static_cast<std::size_t>(end - p), way);
    if (!rest.append({reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)}, invalid)) {
        restoreUtf8(text, written, static_cast<std::size_t>(p - begin));
        text.replace(0, skipped, skippedBytes);
        return false;
    }
    taken += rest.bytesTakenAsWindows1251();
    text.resize(written);
    text.append(rest.text());
    return true;
}

}  // namespace

bool convertUtf8InPlace(std::string& text, std::size_t skipped, InvalidUtf8 invalid, LetterBlocks way)
{
    std::size_t taken = 0;
    return convertInPlace(text, skipped, invalid, way, taken);
}

std::size_t convertUtf8WithStrayBytesInPlace(std::string& text, std::size_t skipped, LetterBlocks way)
{
    std::size_t taken = 0;
    convertInPlace(text, skipped, InvalidUtf8::AsWindows1251, way, taken);
    return taken;
}

}  // namespace quire

#include "core/book_markup.h"

#include "platform/ansi_code_page.h"

#include <algorithm>
#include <cstring>

namespace quire {
namespace {

/// HTML's longest named reference has 31 letters; a longer name is no reference.
constexpr std::size_t LongestName = 32;
/// More digits than any character has.
constexpr std::size_t MostDigits = 8;

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

/// What follows "<" when a browser reads a tag, an end tag, a comment or a declaration, or
/// an instruction there, and shows none of it.
bool opensMarkup(char next) { return isAsciiLetter(next) || next == '/' || next == '!' || next == '?'; }

/// The length of the reference that begins at the "&" at `at`; 0 when none does there.
std::size_t referenceLength(std::string_view text, std::size_t at)
{
    std::size_t end = at + 1;
    const auto run = [&](bool (*in)(char), std::size_t most) {
        const std::size_t start = end;
        while (end < text.size() && end - start <= most && in(text[end])) ++end;
        return end > start && end - start <= most;
    };
    bool body = false;
    if (end < text.size() && text[end] == '#') {
        ++end;
        const bool hex = end < text.size() && (text[end] == 'x' || text[end] == 'X');
        if (hex) ++end;
        body = run(hex ? isHexDigit : isDigit, MostDigits);
    } else if (end < text.size() && isAsciiLetter(text[end])) {
        body = run([](char c) { return isAsciiLetter(c) || isDigit(c); }, LongestName);
    }
    return body && end < text.size() && text[end] == ';' ? end + 1 - at : 0;
}

/// The code point's UTF-8; empty for no character.
std::string utf8Of(unsigned long code)
{
    std::string bytes;
    const auto put = [&](unsigned long bits) { bytes += static_cast<char>(bits); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | code >> 6), put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        if (code >= 0xD800 && code <= 0xDFFF) return {};
        put(0xE0 | code >> 12), put(0x80 | (code >> 6 & 0x3F)), put(0x80 | (code & 0x3F));
    } else if (code <= 0x10FFFF) {
        put(0xF0 | code >> 18), put(0x80 | (code >> 12 & 0x3F)), put(0x80 | (code >> 6 & 0x3F)), put(0x80 | (code & 0x3F));
    }
    return bytes;
}

/// True when the reference of this length at `at` is one the decoding writes: exactly what
/// the conversion into the code page makes of its character.
bool isDecoderReference(const BookText& book, std::size_t at, std::size_t length)
{
    if (!book.decoderReferences || length < 4 || book.text[at + 1] != '#' || !isDigit(book.text[at + 2])) return false;
    const std::string_view reference = book.text.substr(at, length);
    const unsigned long code = std::stoul(std::string(reference.substr(2, length - 3)));
    const std::string character = utf8Of(code);
    return !character.empty() && toAnsi(character) == reference;
}

/// The book's own reference at the "&" at `at`: its length, 0 when the "&" begins none or
/// the decoding wrote it.
std::size_t ownReferenceLength(const BookText& book, std::size_t at)
{
    const std::size_t length = referenceLength(book.text, at);
    return length != 0 && !isDecoderReference(book, at, length) ? length : 0;
}

/// The first `wanted` byte at which `hides` holds, from memchr's finds alone: most books
/// have few of either byte, and the search goes through the rest at the speed of a copy.
template <typename Hides>
std::size_t firstWhere(std::string_view text, char wanted, Hides hides)
{
    for (std::size_t from = 0; from < text.size();) {
        const void* found = std::memchr(text.data() + from, wanted, text.size() - from);
        if (found == nullptr) break;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        if (hides(at)) return at;
        from = at + 1;
    }
    return std::string_view::npos;
}

bool isMarkupByte(char c) { return c == '&' || c == '<' || c == '>'; }

/// What plain text writes for the "&", "<" or ">" at `at`, and how many bytes of the text
/// that stands for: a reference of the decoding stays as it is.
struct PlainForm {
    std::string_view written;
    std::size_t taken;
};

PlainForm plainFormAt(const BookText& book, std::size_t at)
{
    const std::string_view text = book.text;
    if (text[at] == '<') return {"&lt;", 1};
    if (text[at] == '>') return {"&gt;", 1};
    const std::size_t length = referenceLength(text, at);
    if (length != 0 && isDecoderReference(book, at, length)) return {text.substr(at, length), length};
    return {"&amp;", 1};
}

}  // namespace

std::size_t firstHiddenText(const BookText& book)
{
    const std::string_view text = book.text;
    const std::size_t tag =
        firstWhere(text, '<', [&](std::size_t at) { return at + 1 < text.size() && opensMarkup(text[at + 1]); });
    const std::size_t reference = firstWhere(text.substr(0, tag), '&', [&](std::size_t at) {
        return ownReferenceLength(book, at) != 0;
    });
    return std::min(tag, reference);
}

std::size_t plainTextGrowth(const BookText& book)
{
    std::size_t growth = 0;
    for (std::size_t at = 0; at < book.text.size();) {
        if (!isMarkupByte(book.text[at])) {
            ++at;
            continue;
        }
        const PlainForm form = plainFormAt(book, at);
        growth += form.written.size() - form.taken;
        at += form.taken;
    }
    return growth;
}

std::size_t appendPlainText(std::string& out, const BookText& book, std::size_t from, std::size_t to)
{
    const std::string_view text = book.text;
    to = std::min(to, text.size());
    std::size_t at = from;
    while (at < to) {
        std::size_t plain = at;
        while (plain < to && !isMarkupByte(text[plain])) ++plain;
        out.append(text.substr(at, plain - at));
        at = plain;
        if (at == to) break;
        const PlainForm form = plainFormAt(book, at);
        out.append(form.written);
        at += form.taken;
    }
    return at;
}

}  // namespace quire

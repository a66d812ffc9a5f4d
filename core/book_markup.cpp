#include "core/book_markup.h"

#include "platform/cp1251_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quire {
namespace {

/// HTML's longest named reference has 31 letters; a longer name is no reference.
constexpr std::size_t LongestName = 32;
/// More digits than any character has.
constexpr std::size_t MostDigits = 8;

/// The names a browser reads as references even without their ";": "&copy 1999" shows as
/// "© 1999", and "&notin" as "¬in", the first that begins the letters.
constexpr std::string_view NamesWithoutSemicolon[] = {
    "AElig", "AMP", "Aacute", "Acirc", "Agrave", "Aring", "Atilde", "Auml", "COPY", "Ccedil", "ETH", "Eacute",
    "Ecirc", "Egrave", "Euml", "GT", "Iacute", "Icirc", "Igrave", "Iuml", "LT", "Ntilde", "Oacute", "Ocirc",
    "Ograve", "Oslash", "Otilde", "Ouml", "QUOT", "REG", "THORN", "Uacute", "Ucirc", "Ugrave", "Uuml", "Yacute",
    "aacute", "acirc", "acute", "aelig", "agrave", "amp", "aring", "atilde", "auml", "brvbar", "ccedil", "cedil",
    "cent", "copy", "curren", "deg", "divide", "eacute", "ecirc", "egrave", "eth", "euml", "frac12", "frac14",
    "frac34", "gt", "iacute", "icirc", "iexcl", "igrave", "iquest", "iuml", "laquo", "lt", "macr", "micro",
    "middot", "nbsp", "not", "ntilde", "oacute", "ocirc", "ograve", "ordf", "ordm", "oslash", "otilde", "ouml",
    "para", "plusmn", "pound", "quot", "raquo", "reg", "sect", "shy", "sup1", "sup2", "sup3", "szlig",
    "thorn", "times", "uacute", "ucirc", "ugrave", "uml", "uuml", "yacute", "yen", "yuml",
};

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool isNameCharacter(char c) { return isAsciiLetter(c) || isDigit(c); }

/// What follows "<" when a browser reads a tag, an end tag, a comment or a declaration, or
/// an instruction there, and shows none of it.
bool opensMarkup(char next) { return isAsciiLetter(next) || next == '/' || next == '!' || next == '?'; }

/// The length of the run of bytes from `from` that `in` holds for, at most `most` + 1.
std::size_t runLength(std::string_view text, std::size_t from, bool (*in)(char), std::size_t most)
{
    std::size_t end = from;
    while (end < text.size() && end - from <= most && in(text[end])) ++end;
    return end - from;
}

/// True when a browser reads the "&" at `at` as the start of a reference: "&#" and a digit,
/// "&#x" and a hex digit (the ";" is not needed), a name of letters and digits and a ";", or
/// a name that needs no ";" at the start of the letters.
bool beginsReference(std::string_view text, std::size_t at)
{
    const std::string_view after = text.substr(at + 1);
    if (after.starts_with('#')) {
        const bool hex = after.size() > 1 && (after[1] == 'x' || after[1] == 'X');
        const std::size_t digit = hex ? 2 : 1;
        return after.size() > digit && (hex ? isHexDigit(after[digit]) : isDigit(after[digit]));
    }
    if (after.empty() || !isAsciiLetter(after[0])) return false;
    const std::size_t name = runLength(after, 0, isNameCharacter, LongestName);
    if (name <= LongestName && name < after.size() && after[name] == ';') return true;
    return std::ranges::any_of(NamesWithoutSemicolon, [&](std::string_view legacy) { return after.starts_with(legacy); });
}

/// The length of the reference of the decoding's at the "&" at `at`, "&#N;" exactly as
/// the conversion into the code page writes its character; 0 when there is none.
std::size_t decoderReferenceLength(const BookText& book, std::size_t at)
{
    const std::string_view text = book.text;
    if (!book.decoderReferences || at + 2 >= text.size() || text[at + 1] != '#') return 0;
    const std::size_t digits = runLength(text, at + 2, isDigit, MostDigits);
    const std::size_t length = 2 + digits + 1;
    if (digits == 0 || digits > MostDigits || at + length > text.size() || text[at + length - 1] != ';') return 0;
    char32_t code = 0;
    for (const char digit : text.substr(at + 2, digits)) code = code * 10 + static_cast<char32_t>(digit - '0');
    // The decoding writes one for a character past ASCII that the code page's table lacks,
    // by writeReference: asking both here gives its very digits, with no conversion per "&".
    const bool character = code >= 0x80 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!character || cp1251Table().byteOf(code) != 0) return 0;
    char written[LongestReference];
    return std::string_view(written, writeReference(written, code)) == text.substr(at, length) ? length : 0;
}

constexpr std::string_view MarkupBytes = "&<>";
constexpr std::string_view OpeningBytes = "<&";

#if !defined(__SSE2__)
/// True when one of the word's eight bytes is the byte.
bool holdsByte(std::uint64_t word, unsigned char byte)
{
    constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
    const std::uint64_t x = word ^ (Ones * byte);
    return ((x - Ones) & ~x & Highs) != 0;
}
#endif

/// The first of the (up to three) bytes from `from` up to `to`, else `to`. A book is mostly
/// text that holds none of them: it goes 64 bytes at a time with SSE2 (8 without), one look
/// for all the bytes where a memchr for each would go through the text once per byte.
std::size_t firstOf(std::string_view text, std::size_t from, std::size_t to, std::string_view bytes)
{
    const char* const data = text.data();
    const auto has = [&](char c) { return bytes.find(c) != std::string_view::npos; };
#if defined(__SSE2__)
    __m128i wanted[3];
    for (std::size_t i = 0; i < 3; ++i) wanted[i] = _mm_set1_epi8(bytes[std::min(i, bytes.size() - 1)]);
    const auto matches = [&](std::size_t at) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, wanted[0]), _mm_cmpeq_epi8(block, wanted[1])),
                            _mm_cmpeq_epi8(block, wanted[2]));
    };
    for (; to - from >= 64; from += 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(matches(from), matches(from + 16)),
                                         _mm_or_si128(matches(from + 32), matches(from + 48)));
        if (_mm_movemask_epi8(any) != 0) break;
    }
    for (; to - from >= 16; from += 16) {
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(matches(from)));
        if (mask != 0) return from + static_cast<std::size_t>(__builtin_ctz(mask));
    }
#else
    for (std::uint64_t word; to - from >= sizeof word; from += sizeof word) {
        std::memcpy(&word, data + from, sizeof word);
        if (std::ranges::any_of(bytes, [&](char c) { return holdsByte(word, static_cast<unsigned char>(c)); })) break;
    }
#endif
    while (from < to && !has(data[from])) ++from;
    return from;
}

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
    const std::size_t length = decoderReferenceLength(book, at);
    if (length != 0) return {text.substr(at, length), length};
    return {"&amp;", 1};
}

}  // namespace

std::size_t firstHiddenText(const BookText& book, std::size_t from, std::size_t to)
{
    const std::string_view text = book.text;
    to = std::min(to, text.size());
    for (std::size_t at = from; (at = firstOf(text, at, to, OpeningBytes)) < to; ++at) {
        const bool hides = text[at] == '<' ? at + 1 < text.size() && opensMarkup(text[at + 1])
                                           : beginsReference(text, at) && decoderReferenceLength(book, at) == 0;
        if (hides) return at;
    }
    return std::string_view::npos;
}

std::size_t firstHiddenText(const BookText& book)
{
    return firstHiddenText(book, 0, book.text.size());
}

HiddenTextSearch::HiddenTextSearch(const BookText& book) : book_(book) {}

void HiddenTextSearch::searchThrough(std::size_t end)
{
    end = std::min(end, book_.text.size());
    while (searched_ < end && found_ == std::string_view::npos) {
        const std::size_t next = std::min(book_.text.size(), std::max(end, searched_ + Block));
        found_ = firstHiddenText(book_, searched_, next);
        searched_ = next;
    }
}

std::size_t plainTextGrowth(const BookText& book)
{
    std::size_t growth = 0;
    for (std::size_t at = 0; (at = firstOf(book.text, at, book.text.size(), MarkupBytes)) < book.text.size();) {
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
        const std::size_t plain = firstOf(text, at, to, MarkupBytes);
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

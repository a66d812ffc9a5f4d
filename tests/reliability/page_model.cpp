#include "tests/reliability/page_model.h"

#include "core/settings.h"
#include "platform/stray_bytes.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace quire::model {
namespace {

// windows-1251 bytes 0x80 to 0xFF as Unicode, from the code page's published table;
// 0 marks 0x98, which the code page leaves undefined.
constexpr char32_t UpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

/// The windows-1251 byte of a character, if the code page has it.
std::optional<unsigned char> byteFor(char32_t c)
{
    if (c < 0x80) return static_cast<unsigned char>(c);
    for (unsigned i = 0; i < 128; ++i)
        if (UpperHalf[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The well-formed UTF-8 sequence at the front of the bytes, after the Unicode standard's
// table of well-formed byte sequences: each lead byte allows a range for its second byte,
// and every further byte is 80..BF.
std::optional<Decoded> decodeFront(std::string_view bytes)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead == 0xED) length = 3, high = 0x9F;
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return std::nullopt;
    if (bytes.size() < length || at(1) < low || at(1) > high) return std::nullopt;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF) return std::nullopt;
    const unsigned char leadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t c = lead & leadBits[length];
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (at(i) & 0x3F);
    return Decoded{c, length};
}

/// True when the bytes are well-formed UTF-8 from end to end.
bool isUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto front = decodeFront(bytes);
        if (!front) return false;
        bytes.remove_prefix(front->length);
    }
    return true;
}

/// What a UTF-8 text holds of sequences of more than one byte and of bytes no sequence takes,
/// counted while the stray bytes stay within StrayBytesAhead of one in SequencesPerStrayByte
/// sequences (the thresholds are the program's choice); overrun when they do not.
struct Utf8Count {
    std::size_t sequences = 0;
    std::size_t stray = 0;
    bool overrun = false;
};

Utf8Count countUtf8(std::string_view bytes)
{
    Utf8Count count;
    while (!bytes.empty()) {
        const auto front = decodeFront(bytes);
        if (!front) {
            ++count.stray;
            if (count.stray > StrayBytesAhead + count.sequences / SequencesPerStrayByte) count.overrun = true;
            bytes.remove_prefix(1);
            continue;
        }
        if (front->length > 1) ++count.sequences;
        bytes.remove_prefix(front->length);
    }
    return count;
}

/// True when the bytes are UTF-8 with stray bytes: some that are no UTF-8, outnumbered
/// SequencesPerStrayByte to one by sequences of more than one byte, and never far ahead.
bool isUtf8WithStrayBytes(std::string_view bytes)
{
    const Utf8Count count = countUtf8(bytes);
    return count.stray > 0 && !count.overrun && count.sequences >= SequencesPerStrayByte * count.stray;
}

/// True when a byte is 0x80 or above.
bool hasNonAscii(std::string_view bytes)
{
    for (unsigned char b : bytes)
        if (b >= 0x80) return true;
    return false;
}

/// The numeric character reference of a character.
std::string reference(char32_t c)
{
    return "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
}

/// A code point in UTF-8.
std::string utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

/// The code unit of width bytes at the front, in the given order.
std::uint32_t unitAt(std::string_view bytes, std::size_t width, bool bigEndian)
{
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[bigEndian ? i : width - 1 - i]);
        unit = unit << 8 | byte;
    }
    return unit;
}

/// UTF-16 as UTF-8, after the Unicode standard: a surrogate pair is one character, any
/// other surrogate and a last odd byte are U+FFFD.
std::string fromUtf16(std::string_view bytes, bool bigEndian)
{
    std::string out;
    while (!bytes.empty()) {
        if (bytes.size() < 2) {
            out += utf8Of(0xFFFD);
            break;
        }
        const std::uint32_t unit = unitAt(bytes, 2, bigEndian);
        bytes.remove_prefix(2);
        if (unit >= 0xD800 && unit <= 0xDBFF && bytes.size() >= 2) {
            const std::uint32_t low = unitAt(bytes, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                out += utf8Of(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                bytes.remove_prefix(2);
                continue;
            }
        }
        out += utf8Of(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
    return out;
}

/// UTF-32 as UTF-8: a surrogate, a unit past U+10FFFF and a last short unit are U+FFFD.
std::string fromUtf32(std::string_view bytes, bool bigEndian)
{
    std::string out;
    while (!bytes.empty()) {
        if (bytes.size() < 4) {
            out += utf8Of(0xFFFD);
            break;
        }
        const std::uint32_t unit = unitAt(bytes, 4, bigEndian);
        bytes.remove_prefix(4);
        out += utf8Of(unit > 0x10FFFF || (unit >= 0xD800 && unit <= 0xDFFF) ? 0xFFFD : unit);
    }
    return out;
}

/// An 8-bit code page's bytes as UTF-8, through glibc's own tables of it.
std::string fromCodePage(std::string_view bytes, std::string_view codePage)
{
    const iconv_t cd = iconv_open("UTF-8", std::string(codePage).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::invalid_argument("no such code page: " + std::string(codePage));
    std::string out(bytes.size() * 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size(), outLeft = out.size();
    char* outPtr = out.data();
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        out.replace(static_cast<std::size_t>(outPtr - out.data()), 3, utf8Of(0xFFFD));
        outPtr += 3;
        outLeft -= 3;
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    out.resize(static_cast<std::size_t>(outPtr - out.data()));
    return out;
}

bool startsWith(std::string_view bytes, std::string_view front) { return bytes.substr(0, front.size()) == front; }

}  // namespace

std::string windows1251(std::string_view utf8)
{
    std::string out;
    while (!utf8.empty()) {
        const auto front = decodeFront(utf8);
        if (!front) {
            out += reference(0xFFFD);
            utf8.remove_prefix(1);
            continue;
        }
        if (const auto byte = byteFor(front->character)) out += static_cast<char>(*byte);
        else out += reference(front->character);
        utf8.remove_prefix(front->length);
    }
    return out;
}

namespace {

/// The text behind a UTF-16 or UTF-32 byte-order mark, in windows-1251; none without one.
std::optional<std::string> utf16Or32Text(std::string_view bytes)
{
    using namespace std::string_view_literals;
    if (startsWith(bytes, "\xFF\xFE\0\0"sv)) return windows1251(fromUtf32(bytes.substr(4), false));
    if (startsWith(bytes, "\0\0\xFE\xFF"sv)) return windows1251(fromUtf32(bytes.substr(4), true));
    if (startsWith(bytes, "\xFF\xFE"sv)) return windows1251(fromUtf16(bytes.substr(2), false));
    if (startsWith(bytes, "\xFE\xFF"sv)) return windows1251(fromUtf16(bytes.substr(2), true));
    return std::nullopt;
}

/// UTF-8 with stray bytes in windows-1251: each stray byte stands for the character it is there.
std::string windows1251TakingStrayBytes(std::string_view utf8)
{
    std::string out;
    while (!utf8.empty()) {
        const auto front = decodeFront(utf8);
        const std::size_t length = front ? front->length : 1;
        out += front ? windows1251(utf8.substr(0, length)) : std::string(1, utf8.front());
        utf8.remove_prefix(length);
    }
    return out;
}

/// True when the run found UTF-16 in a source read automatically: with no mark (one with a
/// mark is read behind it first), this is the detector's call, as an 8-bit code page is.
bool isUnmarkedUtf16(std::string_view codePage)
{
    return codePage == "UTF-16LE" || codePage == "UTF-16BE";
}

/// The text that is read as UTF-8 with stray bytes, behind its UTF-8 mark if it has one; a
/// UTF-16 or UTF-32 mark comes first.
std::optional<std::string_view> utf8WithStrayBytes(std::string_view bytes)
{
    if (utf16Or32Text(bytes)) return std::nullopt;
    const std::string_view body = startsWith(bytes, "\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    if (!isUtf8WithStrayBytes(body)) return std::nullopt;
    return body;
}

}  // namespace

std::size_t strayBytes(std::string_view bytes, std::string_view codePage, Reading reading)
{
    // UTF-16 without a mark comes before UTF-8 with stray bytes, as in decodedText.
    if (reading == Reading::Named || isUnmarkedUtf16(codePage)) return 0;
    const std::optional<std::string_view> body = utf8WithStrayBytes(bytes);
    return body ? countUtf8(*body).stray : 0;
}

std::string backgroundAttribute(std::string_view picture)
{
    if (picture.empty()) return "";
    return " background='" + std::string(picture) + "'";
}

namespace {

/// The text with classic Mac line ends when it has no LF at all: then every CR ends a line.
std::string withMacLineEnds(std::string text)
{
    if (text.find('\n') == std::string::npos)
        for (char& c : text)
            if (c == '\r') c = '\n';
    return text;
}

/// The bytes read in the encoding the user named: its own mark dropped, a unit it does not
/// allow as U+FFFD.
std::string namedText(std::string_view bytes, std::string_view encoding)
{
    using namespace std::string_view_literals;
    const auto behind = [&](std::string_view mark) { return startsWith(bytes, mark) ? bytes.substr(mark.size()) : bytes; };
    if (encoding == "windows-1251") return std::string(bytes);
    if (encoding == "UTF-8") return windows1251(behind("\xEF\xBB\xBF"));
    if (encoding == "UTF-16LE") return windows1251(fromUtf16(behind("\xFF\xFE"), false));
    if (encoding == "UTF-16BE") return windows1251(fromUtf16(behind("\xFE\xFF"), true));
    if (encoding == "UTF-32LE") return windows1251(fromUtf32(behind("\xFF\xFE\0\0"sv), false));
    if (encoding == "UTF-32BE") return windows1251(fromUtf32(behind("\0\0\xFE\xFF"sv), true));
    return windows1251(fromCodePage(bytes, encoding));
}

std::string decodedText(std::string_view bytes, std::string_view codePage, Reading reading)
{
    if (reading == Reading::Named) return namedText(bytes, codePage);
    if (const auto text = utf16Or32Text(bytes)) return *text;
    if (isUnmarkedUtf16(codePage)) return windows1251(fromUtf16(bytes, codePage == "UTF-16BE"));
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    if (bytes.substr(0, 3) == Mark && isUtf8(bytes.substr(3))) return windows1251(bytes.substr(3));
    // Valid UTF-8 that reads as Cyrillic words in windows-1251 and holds no Cyrillic letter
    // itself is windows-1251: the detector's call too.
    if (hasNonAscii(bytes) && isUtf8(bytes)) return codePage == "windows-1251" ? std::string(bytes) : windows1251(bytes);
    if (const auto body = utf8WithStrayBytes(bytes)) return windows1251TakingStrayBytes(*body);
    if (codePage.empty() || codePage == "windows-1251") return std::string(bytes);
    return windows1251(fromCodePage(bytes, codePage));
}

}  // namespace

std::string sourceText(std::string_view bytes, std::string_view codePage, Reading reading)
{
    return withMacLineEnds(decodedText(bytes, codePage, reading));
}

std::size_t passes(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

std::string pageFile(const Fields& fields, std::string_view sourceBytes, std::string_view codePage, Reading reading)
{
    const std::string title = windows1251(fields.title);
    const std::string author = windows1251(fields.author);
    const std::string face = windows1251(fields.face);
    const std::string authorSize = windows1251(fields.authorSize);
    const std::string titleSize = windows1251(fields.titleSize);
    const std::string bodySize = windows1251(fields.bodySize);
    const std::string heading = windows1251(fields.headingColour);
    const std::string text = windows1251(fields.textColour);
    const std::string indent = windows1251(fields.indent);
    const std::string background = windows1251(backgroundAttribute(fields.picture));
    const std::string source = sourceText(sourceBytes, codePage, reading);
    const std::string crlf = "\r\n";

    std::string page;
    page += "<html>" + crlf;
    page += "<head>" + crlf;
    page += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">" + crlf;
    page += "<title>" + title + "</title>" + crlf;
    page += "</head>" + crlf;
    page += "<body leftmargin='64' topmargin='32' text='" + text + "'" + background + ">" + crlf;
    page += "<font size='" + authorSize + "' face='" + face + "' color='" + heading + "'>" + author + "</font>" + crlf;
    page += "<br><font size='" + titleSize + "' face='" + face + "' color='" + heading + "'><b>" + title + "</b></font>" + crlf;
    page += "<br><p align='justify'><font size='" + bodySize + "' face='" + face + "'>" + indent;

    // A line ends at LF; a CR right before it belongs to the line end, any other CR is text.
    std::size_t lineStart = 0;
    for (std::size_t lf; (lf = source.find('\n', lineStart)) != std::string::npos; lineStart = lf + 1) {
        const std::size_t end = lf > lineStart && source[lf - 1] == '\r' ? lf - 1 : lf;
        if (end > lineStart) page += source.substr(lineStart, end - lineStart) + crlf + "<br>" + indent;
    }
    page += source.substr(lineStart);

    page += "</font></p>" + crlf;
    page += "<hr color='" + heading + "'>" + crlf;
    page += "<!--This file created by 'QUIRE-PRESS'" + crlf;
    page += std::string(settings::CreditLine) + crlf;
    page += std::string(settings::HomePageAddress) + "-->" + crlf;
    page += "</body>" + crlf;
    page += "</html>" + crlf;
    return page;
}

std::string spelledOut(std::string_view bytes)
{
    std::string spelled;
    for (const char c : bytes) {
        if (c == '&') spelled += "&amp;";
        else if (c == '<') spelled += "&lt;";
        else if (c == '>') spelled += "&gt;";
        else spelled += c;
    }
    return spelled;
}

}  // namespace quire::model

#include "platform/source_decoding.h"

#include "platform/byte_code_page.h"
#include "platform/code_page_detector.h"
#include "platform/posix/descriptors.h"
#include "platform/runtime_error.h"
#include "platform/stray_bytes.h"
#include "platform/unmarked_utf16.h"
#include "platform/utf8_to_cp1251.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>

namespace quire {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view Utf8 = "UTF-8";
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Windows1251 = "windows-1251";
/// U+FFFD in UTF-8: what a byte the encoding does not allow becomes on the page.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

/// A byte-order mark and the encoding it announces.
struct ByteOrderMark {
    std::string_view bytes;
    std::string_view encoding;
};

// UTF-32 LE's mark begins with UTF-16 LE's, so it is looked for first.
constexpr std::array ByteOrderMarks = {
    ByteOrderMark{"\xFF\xFE\0\0"sv, "UTF-32LE"}, ByteOrderMark{"\0\0\xFE\xFF"sv, "UTF-32BE"},
    ByteOrderMark{Utf8Mark, Utf8},       ByteOrderMark{"\xFF\xFE"sv, "UTF-16LE"},
    ByteOrderMark{"\xFE\xFF"sv, "UTF-16BE"},
};

/// A name as iconv compares names: case and punctuation aside ("koi8_r" is KOI8-R).
std::string comparable(std::string_view name)
{
    std::string letters;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return letters;
}

bool sameEncoding(std::string_view a, std::string_view b) { return comparable(a) == comparable(b); }

bool isWindows1251(std::string_view name) { return sameEncoding(name, Windows1251) || sameEncoding(name, "CP1251"); }

/// The listed spelling of a name the window lists; any other as it was given.
std::string spelled(std::string_view name)
{
    for (std::string_view listed : ListedEncodings)
        if (sameEncoding(name, listed)) return std::string(listed);
    return isWindows1251(name) ? std::string(Windows1251) : std::string(name);
}

/// The bytes one character of the encoding is made of at least, so that a byte the
/// encoding does not allow is stepped over as a whole unit.
std::size_t unitSize(std::string_view name)
{
    const std::string letters = comparable(name);
    if (letters.starts_with("UTF32") || letters.starts_with("UCS4")) return 4;
    if (letters.starts_with("UTF16") || letters.starts_with("UCS2")) return 2;
    return 1;
}

class Decoder {
public:
    explicit Decoder(std::string_view encoding) : cd_(iconv_open("UTF-8", std::string(encoding).c_str())) {}
    explicit Decoder(iconv_t opened) : cd_(opened) {}
    ~Decoder()
    {
        if (opened()) iconv_close(cd_);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool opened() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return cd_; }

private:
    iconv_t cd_;
};

/// How one call of iconv ended.
enum class IconvStop {
    AllRead,     ///< the whole input is converted
    PieceFull,   ///< the output is full; the next character goes into the next piece
    InvalidUnit, ///< the input holds a unit the encoding does not allow, or ends in part of one
};

IconvStop convertPiece(iconv_t cd, char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft)
{
    if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) return IconvStop::AllRead;
    // errno is read here, before anything else may set it: a piece's conversion into the
    // code page can call iconv too (its table is made from glibc's at first use).
    return errno == E2BIG ? IconvStop::PieceFull : IconvStop::InvalidUnit;
}

/// Appends the bytes, read in the encoding, to out; glibc's iconv decodes them a piece at a
/// time into UTF-8, which the one conversion into the code page then takes. The input is
/// given whole, so a unit cut short can only be at its very end.
void appendDecoded(Utf8ToCp1251& out, std::string_view bytes, std::string_view encoding)
{
    // Opening loads the code page's module, a file: a process out of descriptors fails here.
    const Decoder decoder(openKnownConverter("UTF-8", std::string(encoding).c_str()));
    const std::size_t unit = unitSize(encoding);
    char* in = const_cast<char*>(bytes.data());  // iconv's signature; it only reads
    std::size_t inLeft = bytes.size();
    char piece[DecodedPieceBytes];
    while (inLeft > 0) {
        char* outPtr = piece;
        std::size_t outLeft = sizeof piece;
        const IconvStop stop = convertPiece(decoder.handle(), in, inLeft, outPtr, outLeft);
        out.append({piece, static_cast<std::size_t>(outPtr - piece)}, InvalidUtf8::Replace);
        if (stop != IconvStop::InvalidUnit) continue;
        out.append(Replacement, InvalidUtf8::Replace);
        const std::size_t skip = std::min(unit, inLeft);
        in += skip;
        inLeft -= skip;
    }
}

/// The converted text in the source's own buffer, so that a run never keeps two of them.
std::string intoSource(std::string bytes, const Utf8ToCp1251& converted)
{
    bytes.assign(converted.text());
    return bytes;
}

DecodedSource decodeAs(std::string bytes, std::size_t skipped, std::string_view encoding, EncodingOrigin origin)
{
    SourceReading reading{spelled(encoding), origin};
    if (isWindows1251(encoding)) return {std::move(bytes), std::move(reading)};
    if (sameEncoding(encoding, Utf8)) {
        convertUtf8InPlace(bytes, skipped, InvalidUtf8::Replace);
        return {std::move(bytes), std::move(reading)};
    }
    // Only UTF-16 and UTF-32 have marks to skip, and neither is a code page of one byte a character.
    if (const std::optional<ByteCodePage> codePage = ByteCodePage::named(encoding)) {
        codePage->convertInPlace(bytes);
        return {std::move(bytes), std::move(reading)};
    }
    const std::string_view body = std::string_view(bytes).substr(skipped);
    Utf8ToCp1251 converted(body.size());
    appendDecoded(converted, body, encoding);
    return {intoSource(std::move(bytes), converted), std::move(reading)};
}

}  // namespace

bool readAsWindows1251(const SourceReading& reading)
{
    return reading.encoding == Windows1251;
}

bool isKnownEncoding(std::string_view name)
{
    // iconv takes an empty name for the locale's own encoding, which is no name a user gave.
    return name == AutomaticEncoding || (!name.empty() && Decoder(name).opened());
}

DecodedSource decodeSource(std::string bytes, std::string_view encoding)
{
    const std::string_view view = bytes;
    if (encoding != AutomaticEncoding) {
        // A chosen encoding's own mark is still no text.
        for (const ByteOrderMark& mark : ByteOrderMarks)
            if (sameEncoding(mark.encoding, encoding) && view.starts_with(mark.bytes))
                return decodeAs(std::move(bytes), mark.bytes.size(), encoding, EncodingOrigin::Chosen);
        return decodeAs(std::move(bytes), 0, encoding, EncodingOrigin::Chosen);
    }
    for (const ByteOrderMark& mark : ByteOrderMarks)
        if (mark.encoding != Utf8 && view.starts_with(mark.bytes))
            return decodeAs(std::move(bytes), mark.bytes.size(), mark.encoding, EncodingOrigin::Detected);
    // Before UTF-8, which takes UTF-16's zero bytes for characters of its own.
    if (const std::optional<std::string_view> utf16 = detectUnmarkedUtf16(view))
        return decodeAs(std::move(bytes), 0, *utf16, EncodingOrigin::Detected);
    // A UTF-8 mark in front of a body that is not UTF-8 (a windows-1251 book saved behind
    // one) says nothing about the body: the detector reads the body alone, and the page
    // keeps the mark's bytes with it.
    const std::size_t mark = view.starts_with(Utf8Mark) ? Utf8Mark.size() : 0;
    // Behind a UTF-8 mark, valid UTF-8 is UTF-8, however its bytes read in windows-1251.
    if (mark == 0 && isWindows1251PassingForUtf8(view))
        return {std::move(bytes), {std::string(Windows1251), EncodingOrigin::Detected}};
    if (convertUtf8InPlace(bytes, mark, InvalidUtf8::Stop))
        return {std::move(bytes), {std::string(Utf8), EncodingOrigin::Detected}};
    // One bad byte in a UTF-8 book is no reason to take all of it for 8-bit text.
    if (isUtf8WithStrayBytes(std::string_view(bytes).substr(mark))) {
        const std::size_t stray = convertUtf8WithStrayBytesInPlace(bytes, mark);
        return {std::move(bytes), {std::string(Utf8), EncodingOrigin::Detected, stray}};
    }
    const std::optional<std::string> codePage = detectCyrillicCodePage(std::string_view(bytes).substr(mark));
    if (!codePage) return {std::move(bytes), {std::string(Windows1251), EncodingOrigin::Assumed}};
    return decodeAs(std::move(bytes), 0, *codePage, EncodingOrigin::Detected);
}

}  // namespace quire

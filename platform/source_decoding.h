#pragma once
// How a source file's bytes become the page's windows-1251 text: the encoding the user
// chose, or else a byte-order mark, UTF-16's zero bytes, a check for UTF-8 (a few stray
// bytes allowed) and the code-page detector, in that order. Whatever is not sure is taken for
// windows-1251, whose bytes pass untouched.
#include "platform/code_page_detector.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quire {

/// The encoding name that leaves the choice to the source itself.
inline constexpr std::string_view AutomaticEncoding = "auto";

inline constexpr std::array<std::string_view, 5> UnicodeEncodings = {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"};

/// The encodings both doors list by name, in their order: Unicode's, then the code pages the
/// detector tells apart. Any other iconv name may be given too.
inline constexpr auto ListedEncodings = [] {
    std::array<std::string_view, UnicodeEncodings.size() + CyrillicCodePages.size()> all{};
    std::copy(CyrillicCodePages.begin(), CyrillicCodePages.end(),
              std::copy(UnicodeEncodings.begin(), UnicodeEncodings.end(), all.begin()));
    return all;
}();

/// How much UTF-8 iconv writes at a time for the encodings read through it: a character
/// that does not fit at the end of a piece must come whole at the start of the next.
#if defined(QUIRE_SMALL_DECODED_PIECES)
// The fuzz build's: its inputs are a few kilobytes, and with pieces this small every one of
// them crosses piece edges, at each offset within a character that their lengths give.
inline constexpr std::size_t DecodedPieceBytes = 16;
#else
inline constexpr std::size_t DecodedPieceBytes = 64 * 1024;
#endif
// A piece holds the longest character.
static_assert(DecodedPieceBytes >= 4);

/// How the encoding a source was read in came about.
enum class EncodingOrigin {
    Detected,  ///< its byte-order mark, its UTF-16 or UTF-8, or the detector said so
    Assumed,   ///< nothing was sure: windows-1251
    Chosen,    ///< the user named it
};

/// What a source was read as.
struct SourceReading {
    std::string encoding;  ///< an iconv name, as ListedEncodings spells those it holds
    EncodingOrigin origin = EncodingOrigin::Assumed;
    /// UTF-8 found with stray bytes in it: the bytes that were no UTF-8, each taken as the
    /// windows-1251 character it is.
    std::size_t strayBytes = 0;
    bool operator==(const SourceReading&) const = default;
};

/// A source's text in windows-1251 and what it was read as.
struct DecodedSource {
    std::string text;
    SourceReading reading;
};

/// True for AutomaticEncoding and for every name iconv can decode from.
bool isKnownEncoding(std::string_view name);

/// True when the source was read as windows-1251: its bytes passed as they were, and its
/// decoding wrote no references of its own.
bool readAsWindows1251(const SourceReading& reading);

/// The source's bytes as windows-1251 text, read in the named encoding or, for
/// AutomaticEncoding, in the one the bytes show. A character the code page lacks becomes
/// "&#N;", a byte that is not valid in the named encoding "&#65533;".
DecodedSource decodeSource(std::string bytes, std::string_view encoding);

}  // namespace quire

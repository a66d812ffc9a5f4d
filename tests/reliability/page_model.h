#pragma once
// A second, deliberately plain account of the page a run writes, built from the page's
// format alone and sharing no code with the program, so that the two can be held against
// each other by the reliability suite and the fuzzer.
#include <string>
#include <string_view>

namespace quire::model {

/// The page fields as the window's controls hold them (UTF-8), at their design values.
struct Fields {
    std::string title = "Заголовок";
    std::string author = "Автор";
    std::string face = "Verdana";
    std::string authorSize = "4";
    std::string titleSize = "5";
    std::string bodySize = "3";
    std::string headingColour = "#000000";
    std::string textColour = "#000000";
    std::string indent = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
    std::string picture = "bgr.jpg";  ///< Text11, the background picture name
};

/// UTF-8 text in windows-1251; a character it lacks, or a byte that is no UTF-8, as "&#N;".
std::string windows1251(std::string_view utf8);
/// The body tag's background attribute for a picture name (UTF-8, as the window keeps it).
std::string backgroundAttribute(std::string_view picture);
/// Whether the source's encoding was left to the source or named by the user.
enum class Reading { Automatic, Named };

/// The text a source file's bytes stand for: UTF-16 and UTF-32 behind their marks, and UTF-8
/// throughout (marked, or holding non-ASCII), re-encoded, as is UTF-8 with stray bytes, each
/// of those taken as a windows-1251 byte; anything else in the 8-bit code page the run found
/// (codePage, as iconv names it), as is when that is windows-1251 or none; in a text without
/// a single LF every CR is a line end, and an LF here. Named: read in the encoding codePage
/// names, its own mark dropped, whatever the bytes are.
std::string sourceText(std::string_view bytes, std::string_view codePage = {}, Reading reading = Reading::Automatic);
/// The bytes of a source read as UTF-8 with stray bytes that are no UTF-8; 0 for any other,
/// named or found (codePage, as for sourceText) UTF-16 without a mark among them.
std::size_t strayBytes(std::string_view bytes, std::string_view codePage = {}, Reading reading = Reading::Automatic);
/// The passes a run makes over a source's text (as sourceText gives it): one for each line
/// end, an LF with or without a CR before it, and one for the last segment.
std::size_t passes(std::string_view text);
/// Every byte of the page file a finished run writes for these fields and source bytes, an
/// 8-bit source read in codePage.
std::string pageFile(const Fields& fields, std::string_view sourceBytes, std::string_view codePage = {},
                     Reading reading = Reading::Automatic);

/// The bytes with every "&", "<" and ">" spelled out as a reference, as a user would have to
/// write a book for a browser to show those signs as they stand.
std::string spelledOut(std::string_view bytes);

}  // namespace quire::model

/*
 * Builds an HTML page by appending to one string: the header, a piece for each non-empty
 * paragraph, then the last segment with the closing markup. The fields go through inPageCodePage
 * first, because the append functions copy bytes and convert nothing. Header and tail are each
 * described once as a list of pieces, which is either appended or summed, so pageLength follows a
 * change of the markup by itself.
 */
#include "core/page_format.h"

#include "core/design_fields.h"
#include "core/settings.h"
#include "platform/ansi_code_page.h"
#include "platform/text_files.h"

#include <initializer_list>

namespace quire {
namespace {

constexpr std::string_view ParagraphBreak = "\r\n<br>";
static_assert(ParagraphBreak.starts_with(CrLf), "a paragraph's line ends as every line of the page");

// Header and tail are short concatenations; building them from one list of pieces keeps
// their length and their text from drifting apart.
using Pieces = std::initializer_list<std::string_view>;

std::size_t totalLength(Pieces pieces)
{
    std::size_t length = 0;
    for (std::string_view piece : pieces) length += piece.size();
    return length;
}

void appendAll(std::string& page, Pieces pieces)
{
    for (std::string_view piece : pieces) page.append(piece);
}

// Hands the list to a callback instead of returning it: the array behind an initializer_list lives
// only until the end of the full expression that makes it, so a returned list would dangle.
template <typename Use>
auto withHeaderPieces(const PageFields& f, Use use)
{
    return use(Pieces{
        "<html>", CrLf,
        "<head>", CrLf,
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">", CrLf,
        "<title>", f.title, "</title>", CrLf,
        "</head>", CrLf,
        "<body leftmargin='64' topmargin='32' text='", f.textColour, "'", f.backgroundAttr, ">", CrLf,
        "<font size='", f.authorSize, "' face='", f.face, "' color='", f.headingColour, "'>", f.author, "</font>", CrLf,
        "<br><font size='", f.titleSize, "' face='", f.face, "' color='", f.headingColour, "'><b>", f.title,
        "</b></font>", CrLf,
        "<br><p align='justify'><font size='", f.bodySize, "' face='", f.face, "'>", f.indent,
    });
}

template <typename Use>
auto withTailPieces(std::string_view lastSegment, const PageFields& f, Use use)
{
    return use(Pieces{
        lastSegment,
        "</font></p>", CrLf,
        "<hr color='", f.headingColour, "'>", CrLf,
        "<!--This file created by 'QUIRE-PRESS'", CrLf,
        settings::CreditLine, CrLf,
        settings::HomePageAddress, "-->", CrLf,
        "</body>", CrLf,
        "</html>",
    });
}

}  // namespace

PageFields inPageCodePage(const FieldTexts& t, std::string_view backgroundAttr)
{
    PageFields fields;
    for (const PageFieldRow& row : PageFieldTable)
        if (row.member) fields.*row.member = toAnsi(t.*row.member);
    fields.backgroundAttr = toAnsi(backgroundAttr);
    return fields;
}

std::string backgroundAttribute(std::string_view pictureName)
{
    // An empty name leaves the body tag without the attribute. Otherwise the leading space parts
    // it from the attribute before it: "bgr.jpg" gives " background='bgr.jpg'".
    if (pictureName.empty()) return {};
    std::string attribute = " background='";
    attribute.append(pictureName);
    attribute += '\'';
    return attribute;
}

void appendPageHeader(std::string& page, const PageFields& fields)
{
    withHeaderPieces(fields, [&](Pieces pieces) { appendAll(page, pieces); });
}

void appendParagraphPiece(std::string& page, std::string_view text, const PageFields& fields)
{
    page.append(text);
    page.append(ParagraphBreak);
    page.append(fields.indent);
}

void appendPageTail(std::string& page, std::string_view lastSegment, const PageFields& fields)
{
    withTailPieces(lastSegment, fields, [&](Pieces pieces) { appendAll(page, pieces); });
}

// The breaks must be counted from the same source, or the unsigned subtraction could wrap. For
// "One.\r\n\r\nTwo.", 12 bytes with 2 line ends, 1 empty, taking 4 bytes, text is 8 and paragraphs
// 1, so header and tail gain 8 + 6 bytes and one indent.
std::size_t pageLength(std::size_t sourceSize, const LineBreakCount& breaks, const PageFields& fields)
{
    const auto paragraphs = static_cast<std::size_t>(breaks.total - breaks.emptyLines);
    // Every byte but the line ends stands in the page, the last segment included.
    const std::size_t text = sourceSize - static_cast<std::size_t>(breaks.bytes);
    // The tail is measured with an empty last segment, since text already counts that segment's
    // bytes.
    return withHeaderPieces(fields, totalLength) + text + paragraphs * (ParagraphBreak.size() + fields.indent.size()) +
           withTailPieces({}, fields, totalLength);
}

}  // namespace quire

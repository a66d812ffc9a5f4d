#pragma once
// The text of the page a run writes: its header, one piece per paragraph, its tail.
// Every text here is windows-1251 bytes, taken and written without escaping.
#include "core/line_breaks.h"

#include <string>
#include <string_view>

namespace quire {

/// The texts of the page fields, each exactly as its control holds it, the author first as
/// on the page.
struct FieldTexts {
    std::string author;         ///< Text4
    std::string title;          ///< Text5
    std::string face;           ///< Combo1
    std::string authorSize;     ///< Text7
    std::string titleSize;      ///< Text8
    std::string bodySize;       ///< Text9
    std::string headingColour;  ///< Text6
    std::string textColour;     ///< Text12
    std::string indent;         ///< Text1

    bool operator==(const FieldTexts&) const = default;
};

/// What a page is built from: the field texts and BackgroundAttr, in the page's code page.
struct PageFields : FieldTexts {
    std::string backgroundAttr;  ///< BackgroundAttr, as built from Text11
};

/// The window's texts (UTF-8) and background attribute in the page's code page.
PageFields inPageCodePage(const FieldTexts& texts, std::string_view backgroundAttr);

/// The body tag's background attribute for a picture name; empty for an empty name.
std::string backgroundAttribute(std::string_view pictureName);

/// Appends the page header, which ends with the paragraph indent.
void appendPageHeader(std::string& page, const PageFields& fields);
/// Appends the piece of one non-empty paragraph: its text, CR LF, "<br>" and the indent.
void appendParagraphPiece(std::string& page, std::string_view text, const PageFields& fields);
/// Appends the last segment and the fixed tail of the page.
void appendPageTail(std::string& page, std::string_view lastSegment, const PageFields& fields);
/// Exact length of the whole page built from a source of this size and these line breaks.
std::size_t pageLength(std::size_t sourceSize, const LineBreakCount& breaks, const PageFields& fields);

}  // namespace quire

#pragma once
// The page fields, a row a field: the one place that says what each is, what it starts as,
// how long it may be and how the help tells of it. The design values, the conversion into the
// page's code page, the command line's options and help, and the window's fields are all
// made from these rows.
#include "core/page_format.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quire {

/// The background picture's name when the window first shows, and when its toggle turns it
/// back on.
inline constexpr const char* DesignPictureName = "bgr.jpg";

/// What a field holds, which also names its value in the help.
enum class FieldKind {
    Text,    ///< any text, markup included
    Name,    ///< a name: a font face or a file
    Size,    ///< a font size, one character
    Colour,  ///< "#" and six hexadecimal digits
};

/// A text in both languages of the help.
struct BothLanguages {
    std::string_view english;
    std::string_view russian;
};

/// The name the help and the manual give a field's value, as in "--author=TEXT".
BothLanguages fieldValueName(FieldKind kind);

struct PageFieldRow {
    /// The field among FieldTexts; none for the background picture, which reaches the page as
    /// BackgroundAttr.
    std::string FieldTexts::*member;
    std::string_view option;       ///< the command line's option
    std::string_view designValue;  ///< what the window's design starts it as (UTF-8)
    std::size_t lengthLimit;       ///< characters it may hold; 0 for any number
    FieldKind kind;
    BothLanguages help;         ///< what it is, as the help says before the design value
    BothLanguages shownDesign;  ///< the design value as the help shows it, where not as it stands
    BothLanguages helpAfter;    ///< what the help says after the design value
};

/// The page fields in the order the help and the manual list them.
inline constexpr std::array PageFieldTable = {
    PageFieldRow{&FieldTexts::author, "--author", "Автор", 0, FieldKind::Text,
                 {"the author line", "строка автора"}, {}, {}},
    PageFieldRow{&FieldTexts::title, "--title", "Заголовок", 0, FieldKind::Text, {"the title", "заголовок"}, {}, {}},
    PageFieldRow{&FieldTexts::face, "--face", "Verdana", 0, FieldKind::Name,
                 {"the font face of the page", "шрифт страницы"}, {}, {}},
    PageFieldRow{&FieldTexts::authorSize, "--author-size", "4", 1, FieldKind::Size,
                 {"the author line's font size, one character", "размер шрифта автора, один знак"}, {}, {}},
    PageFieldRow{&FieldTexts::titleSize, "--title-size", "5", 1, FieldKind::Size,
                 {"the title's font size, one character", "размер шрифта заголовка, один знак"}, {}, {}},
    PageFieldRow{&FieldTexts::bodySize, "--body-size", "3", 1, FieldKind::Size,
                 {"the paragraphs' font size, one character", "размер шрифта абзацев, один знак"}, {}, {}},
    PageFieldRow{&FieldTexts::headingColour, "--heading-colour", "#000000", 0, FieldKind::Colour,
                 {"the author line, the title and the rule", "цвет автора, заголовка и черты"}, {}, {}},
    PageFieldRow{&FieldTexts::textColour, "--text-colour", "#000000", 0, FieldKind::Colour,
                 {"the paragraphs", "цвет абзацев"}, {}, {}},
    PageFieldRow{nullptr, "--background", DesignPictureName, 0, FieldKind::Name,
                 {"the background picture, beside the page", "фоновый рисунок рядом со страницей"}, {},
                 {";\nempty for none", ";\nпустое значение - без фона"}},
    PageFieldRow{&FieldTexts::indent, "--indent", "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;", 0, FieldKind::Text,
                 {"what begins every paragraph", "начало каждого абзаца"}, {"five times &nbsp;", "пять раз &nbsp;"}, {}},
};

/// The row of a field of FieldTexts.
const PageFieldRow& pageFieldRow(std::string FieldTexts::*member);

/// The texts of the page fields when the window first shows.
FieldTexts designFieldTexts();

}  // namespace quire

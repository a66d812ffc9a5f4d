/*
 * Serves the table of page fields: finds a row by its member pointer, collects the starting texts,
 * and names a value's kind in both languages.
 */
#include "core/design_fields.h"

#include <stdexcept>

namespace quire {

const PageFieldRow& pageFieldRow(std::string FieldTexts::*member)
{
    // A null member matches too: it finds the background picture's row.
    for (const PageFieldRow& row : PageFieldTable)
        if (row.member == member) return row;
    throw std::logic_error("a field with no row");
}

FieldTexts designFieldTexts()
{
    FieldTexts texts;
    // That row has no member to write through.
    for (const PageFieldRow& row : PageFieldTable)
        if (row.member) texts.*row.member = std::string(row.designValue);
    return texts;
}

BothLanguages fieldValueName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return {"TEXT", "ТЕКСТ"};
    case FieldKind::Name: return {"NAME", "ИМЯ"};
    case FieldKind::Size: return {"N", "N"};
    case FieldKind::Colour: return {"COLOUR", "ЦВЕТ"};
    }
    return {};
}

}  // namespace quire

/*
 * Passes one whole text through the windows-1251 converter, replacing invalid sequences instead of
 * failing.
 */
#include "platform/ansi_code_page.h"

#include "platform/utf8_to_cp1251.h"

namespace quire {

std::string toAnsi(std::string_view utf8)
{
    Utf8ToCp1251 converted(utf8.size());
    converted.append(utf8, InvalidUtf8::Replace);
    return std::string(converted.text());
}

}  // namespace quire

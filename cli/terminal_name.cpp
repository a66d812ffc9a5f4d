/*
 * Quotes a name byte by byte for bash's $'...' when it holds a control character, and otherwise
 * hands it back unchanged. The check and the quoting loop share the same two byte tests, so
 * whatever triggers the quoting is also escaped by it. No state is kept between calls.
 */
#include "cli/terminal_name.h"

#include <cstdio>

namespace quire::cli {
namespace {

constexpr unsigned char Delete = 0x7F;
// C1's code points U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
constexpr unsigned char C1Lead = 0xC2;
constexpr unsigned char C1Last = 0x9F;

// The byte must come in unsigned: as a signed char, each byte of a Cyrillic letter would be
// negative and pass for a control character.
bool isC0OrDelete(unsigned char byte)
{
    return byte < 0x20 || byte == Delete;
}

// 80 to 9F count only after C2, since they also end ordinary letters: "Л" is D0 9B. A C2 that ends
// the text is no match.
bool startsC1(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    return byte(at) == C1Lead && at + 1 < text.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= C1Last;
}

// The escape bash's $'...' reads back as the byte: the usual letter where there is one.
std::string escaped(unsigned char byte)
{
    switch (byte) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    case '\\': return "\\\\";
    case '\'': return "\\'";
    }
    // Three digits every time keep a digit that follows out of the escape: ESC and "1" give \0331,
    // read back as \033 and "1".
    char octal[8];
    std::snprintf(octal, sizeof octal, "\\%03o", byte);
    return octal;
}

}  // namespace

bool holdsControlCharacter(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isC0OrDelete(static_cast<unsigned char>(text[i])) || startsC1(text, i)) return true;
    return false;
}

std::string terminalName(std::string_view name)
{
    if (!holdsControlCharacter(name)) return std::string(name);
    std::string quoted = "$'";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (startsC1(name, i)) {
            // Takes both bytes of the character, so C2 9B becomes \302\233 and the loop goes on
            // after it.
            quoted += escaped(byte) + escaped(static_cast<unsigned char>(name[++i]));
        } else if (isC0OrDelete(byte) || byte == '\\' || byte == '\'') {
            quoted += escaped(byte);
        } else {
            quoted += name[i];
        }
    }
    return quoted + "'";
}

}  // namespace quire::cli

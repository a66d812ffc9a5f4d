/*
 * Turns a file name into text for a terminal, either left bare or put as a whole into $'...'. A
 * UTF-8 name is scanned byte by byte; in another code set it is first split into characters by
 * trial conversion. Both ways share one test for control characters and escape the name's own
 * bytes, not their UTF-8 form.
 */
#include "doors/terminal_name.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace quire {
namespace {

constexpr unsigned char Delete = 0x7F;
// C1's code points U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
constexpr unsigned char C1Lead = 0xC2;
constexpr unsigned char C1Last = 0x9F;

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
    char octal[8];
    // Three digits keep a following digit out of the escape: byte 1B before "2" gives \0332, read
    // back as \033 and then 2.
    std::snprintf(octal, sizeof octal, "\\%03o", byte);
    return octal;
}

/// The name's characters, each its bytes and its UTF-8, read in a code set other than UTF-8;
/// a byte without a character has no UTF-8.
struct NameCharacter {
    std::string_view bytes;
    std::optional<std::string> utf8;
};

// The longest character of the code sets a locale takes (GB18030's) is four bytes.
constexpr std::size_t LongestCharacter = 4;

// Takes the shortest prefix of one to four bytes that the code set converts: in EUC-JP, C6 alone
// is refused and C6 FC is one character. The views point into name's buffer, which has to outlive
// the result.
std::vector<NameCharacter> charactersIn(std::string_view name, const LocaleCodeSet& codeSet)
{
    std::vector<NameCharacter> characters;
    while (!name.empty()) {
        // Stands when no length converts: one byte is consumed without UTF-8, so the loop still
        // moves on.
        NameCharacter character{name.substr(0, 1), std::nullopt};
        for (std::size_t length = 1; length <= std::min(LongestCharacter, name.size()); ++length) {
            if (std::optional<std::string> utf8 = codeSet.toUtf8(name.substr(0, length))) {
                character = {name.substr(0, length), std::move(utf8)};
                break;
            }
        }
        name.remove_prefix(character.bytes.size());
        characters.push_back(std::move(character));
    }
    return characters;
}

std::string quotedBytes(std::string_view bytes)
{
    std::string quoted;
    for (const char byte : bytes) quoted += escaped(static_cast<unsigned char>(byte));
    return quoted;
}

std::string terminalNameInCodeSet(std::string_view name, const LocaleCodeSet& codeSet)
{
    const std::vector<NameCharacter> characters = charactersIn(name, codeSet);
    const auto unshown = [](const NameCharacter& c) { return !c.utf8 || holdsControlCharacter(*c.utf8); };
    std::string shown;
    if (std::none_of(characters.begin(), characters.end(), unshown)) {
        for (const NameCharacter& c : characters) shown += *c.utf8;
        return shown;
    }
    shown = "$'";
    for (const NameCharacter& c : characters) {
        // Inside the quotes a bare backslash or quote would be read as syntax, though neither
        // makes a name need quoting by itself.
        if (unshown(c) || c.bytes == "\\" || c.bytes == "'") {
            shown += quotedBytes(c.bytes);
        } else {
            shown += *c.utf8;
        }
    }
    return shown + "'";
}

}  // namespace

// The position has to lie inside the text. C2 9B gives 2; C2 A0, a no-break space, gives 0, and so
// does a C2 that ends the text.
std::size_t controlCharacterAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(at) < 0x20 || byte(at) == Delete) return 1;
    return byte(at) == C1Lead && at + 1 < text.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= C1Last ? 2 : 0;
}

bool holdsControlCharacter(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (controlCharacterAt(text, i) != 0) return true;
    return false;
}

std::string terminalName(std::string_view name, const LocaleCodeSet& codeSet)
{
    if (!codeSet.isUtf8()) return terminalNameInCodeSet(name, codeSet);
    if (!holdsControlCharacter(name)) return std::string(name);
    std::string quoted = "$'";
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::size_t control = controlCharacterAt(name, i);
        if (control != 0) {
            quoted += quotedBytes(name.substr(i, control));
            // The loop's own step adds the last byte: for a control of two bytes, i moves by one
            // here and by one there.
            i += control - 1;
        } else if (name[i] == '\\' || name[i] == '\'') {
            quoted += escaped(static_cast<unsigned char>(name[i]));
        } else {
            quoted += name[i];
        }
    }
    return quoted + "'";
}

}  // namespace quire

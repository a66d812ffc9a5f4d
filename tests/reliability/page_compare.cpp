/*
 * Finds where two byte strings first differ and shows an escaped excerpt of each from the same
 * starting point.
 */
#include "tests/reliability/page_compare.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace quire::reliability {
namespace {

/// Up to 48 bytes from the offset, with everything but printable ASCII escaped.
std::string excerpt(std::string_view bytes, std::size_t from)
{
    std::string shown;
    for (unsigned char c : bytes.substr(from, 48)) {
        // A backslash is escaped too, as \x5C, so that an escape in the output cannot be mistaken
        // for text.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown;
}

}  // namespace

testing::AssertionResult sameBytes(std::string_view actual, std::string_view expected)
{
    if (actual == expected) return testing::AssertionSuccess();
    const auto common = std::min(actual.size(), expected.size());
    // Stopping at the shorter length keeps the search inside both; when one is the start of the
    // other, the offset is that length.
    const auto at = static_cast<std::size_t>(std::mismatch(actual.begin(), actual.begin() + common, expected.begin()).first -
                                             actual.begin());
    // Offset 100 starts the excerpt at 84 and offset 10 at 0, where plain unsigned subtraction
    // would wrap round.
    const std::size_t from = at < 16 ? 0 : at - 16;
    return testing::AssertionFailure() << "the bytes differ at offset " << at << " (lengths " << actual.size() << " and "
                                       << expected.size() << ")\n  actual   from " << from << ": " << excerpt(actual, from)
                                       << "\n  expected from " << from << ": " << excerpt(expected, from);
}

}  // namespace quire::reliability

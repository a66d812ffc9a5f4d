#pragma once
// Where the lines of a source end, and how many line ends it holds, the count a run's
// countdown starts from. A line ends at LF; a CR right before that LF belongs to the line
// end, so CR LF and LF sources give the same lines. A lone CR is text, but in a source
// without a single LF, where CRs are the line ends of a classic Mac text.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quire {

struct LineBreakCount {
    std::int64_t total = 0;       ///< every line end
    std::int64_t emptyLines = 0;  ///< line ends at the very start or right after the previous one
    std::int64_t bytes = 0;       ///< the bytes the line ends take: one for an LF, two for a CR LF
};

/// One line end: where it starts (its CR, else its LF) and where the next line begins.
struct LineEnd {
    std::size_t start = std::string_view::npos;  ///< npos when the text has no further line end
    std::size_t next = std::string_view::npos;
};

/// The first line end of the line that begins at from (none when from lies past the end).
inline LineEnd findLineEnd(std::string_view text, std::size_t from)
{
    const std::size_t size = text.size();
    // An empty line is the common case of a blank-heavy source: answer it without a search.
    if (from + 1 < size && text[from] == '\r' && text[from + 1] == '\n') return {from, from + 2};
    if (from < size && text[from] == '\n') return {from, from + 1};
    if (from >= size) return {};
    const void* found = std::memchr(text.data() + from, '\n', size - from);
    if (found == nullptr) return {};
    const auto lf = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    return {text[lf - 1] == '\r' ? lf - 1 : lf, lf + 1};  // lf > from: the line is not empty
}

/// A text without a single LF that holds a CR ends its lines at CR: each CR becomes an LF,
/// so that such a text is read as the same text with LF line ends would be.
void endLinesAtLoneCarriageReturns(std::string& text);

/// Counts the line ends of the text in one pass.
LineBreakCount countLineBreaks(std::string_view text);

}  // namespace quire

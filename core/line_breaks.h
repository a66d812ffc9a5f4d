#pragma once
// Where the lines of a source end, and how many line ends it holds, the count a run's
// countdown starts from. A line ends at LF; a CR right before that LF belongs to the line
// end, so CR LF and LF sources give the same lines. A lone CR is text.
#include <cstdint>
#include <cstring>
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
    if (from >= text.size()) return {};
    const char* const line = text.data() + from;
    const std::size_t left = text.size() - from;
    // An empty line is the common case of a blank-heavy source: answer it without a search.
    const char* lf;
    if (line[0] == '\n') lf = line;
    else if (left >= 2 && line[0] == '\r' && line[1] == '\n') lf = line + 1;
    else lf = static_cast<const char*>(std::memchr(line, '\n', left));
    if (lf == nullptr) return {};
    const bool withCr = lf > line && lf[-1] == '\r';
    const auto at = static_cast<std::size_t>(lf - text.data());
    return {withCr ? at - 1 : at, at + 1};
}

/// Counts the line ends of the text in one pass.
LineBreakCount countLineBreaks(std::string_view text);

}  // namespace quire

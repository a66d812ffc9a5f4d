#pragma once
// Counting the CR LF pairs of a source, the count a run's countdown starts from.
#include <cstdint>
#include <string_view>

namespace quire {

struct LineBreakCount {
    std::int64_t total = 0;       ///< every CR LF pair
    std::int64_t emptyLines = 0;  ///< pairs at the very start or right after the previous pair
};

/// Counts the CR LF pairs of the text in one pass.
LineBreakCount countLineBreaks(std::string_view text);

/// Index of the first CR LF at or after from, or npos (also when from lies past the end).
inline std::size_t findLineBreak(std::string_view text, std::size_t from)
{
    // An empty line is the common case of a blank-heavy source: answer it without a search.
    if (from + 1 < text.size() && text[from] == '\r' && text[from + 1] == '\n') return from;
    return from <= text.size() ? text.find("\r\n", from) : std::string_view::npos;
}

}  // namespace quire

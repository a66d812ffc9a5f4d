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

}  // namespace quire

#include "core/line_breaks.h"

namespace quire {

LineBreakCount countLineBreaks(std::string_view text)
{
    LineBreakCount count;
    std::size_t lineStart = 0;
    for (LineEnd end; (end = findLineEnd(text, lineStart)).start != std::string_view::npos; lineStart = end.next) {
        ++count.total;
        if (end.start == lineStart) ++count.emptyLines;
        count.bytes += static_cast<std::int64_t>(end.next - end.start);
    }
    return count;
}

}  // namespace quire

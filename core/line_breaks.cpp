#include "core/line_breaks.h"

#include <cstring>


namespace quire {

LineBreakCount countLineBreaks(std::string_view text)
{
    LineBreakCount count;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* lineStart = begin;
    for (const char* p = begin; p < end;) {
        // Pairs that follow each other (blank lines) are taken in place; a search call for
        // each would cost more than a million of them are worth.
        if (end - p >= 2 && p[0] == '\r' && p[1] == '\n') {
            const char* run = p;
            do p += 2;
            while (end - p >= 2 && p[0] == '\r' && p[1] == '\n');
            const std::int64_t pairs = (p - run) / 2;
            count.total += pairs;
            count.emptyLines += run == lineStart ? pairs : pairs - 1;  // every pair after the first is empty
            lineStart = p;
            continue;
        }
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (lf == nullptr) break;
        const char* at = static_cast<const char*>(lf);
        if (at > begin && at[-1] == '\r') {
            ++count.total;
            if (at - 1 == lineStart) ++count.emptyLines;
            lineStart = at + 1;
        }
        p = at + 1;
    }
    return count;
}

}  // namespace quire

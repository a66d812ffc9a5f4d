#include "core/line_breaks.h"

namespace quire {

LineBreakCount countLineBreaks(std::string_view text)
{
    const char* const end = text.data() + text.size();
    std::int64_t textLines = 0, emptyLines = 0, crLfs = 0;
    for (const char* line = text.data(); line < end;) {
        // Empty lines are taken in place: a blank-heavy source has a million of them, and a
        // search call for each would cost more than they are worth.
        if (line[0] == '\n') {
            const char* const run = line;
            do ++line;
            while (line < end && line[0] == '\n');
            emptyLines += line - run;
        } else if (line[0] == '\r' && end - line >= 2 && line[1] == '\n') {
            const char* const run = line;
            do line += 2;
            while (end - line >= 2 && line[0] == '\r' && line[1] == '\n');
            emptyLines += (line - run) / 2;
            crLfs += (line - run) / 2;
        } else {
            const void* found = std::memchr(line, '\n', static_cast<std::size_t>(end - line));
            if (found == nullptr) break;
            const char* lf = static_cast<const char*>(found);
            ++textLines;
            crLfs += lf[-1] == '\r';  // lf > line, since the line is not empty
            line = lf + 1;
        }
    }
    const std::int64_t lineEnds = textLines + emptyLines;
    return {lineEnds, emptyLines, lineEnds + crLfs};
}

}  // namespace quire

#include "core/line_breaks.h"

#include <cstdint>

namespace quire {
namespace {

/// Eight bytes of the text as one number, in the machine's own order.
std::uint64_t wordAt(const char* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

const std::uint64_t LfWord = wordAt("\n\n\n\n\n\n\n\n");
const std::uint64_t CrLfWord = wordAt("\r\n\r\n\r\n\r\n");

/// Past every whole word of the run of word's bytes that begins at line.
const char* endOfRun(const char* line, const char* end, std::uint64_t word)
{
    while (end - line >= 8 && wordAt(line) == word) line += 8;
    return line;
}

}  // namespace

void endLinesAtLoneCarriageReturns(std::string& text)
{
    if (text.find('\n') != std::string::npos) return;
    for (char& byte : text)
        if (byte == '\r') byte = '\n';
}

LineBreakCount countLineBreaks(std::string_view text)
{
    const char* const end = text.data() + text.size();
    std::int64_t textLines = 0, emptyLines = 0, crLfs = 0;
    for (const char* line = text.data(); line < end;) {
        // Empty lines are taken in place, eight bytes at a time: a blank-heavy source has a
        // million of them, and a search call for each would cost more than they are worth.
        if (line[0] == '\n') {
            const char* const run = line;
            line = endOfRun(line, end, LfWord);
            while (line < end && line[0] == '\n') ++line;
            emptyLines += line - run;
        } else if (line[0] == '\r' && end - line >= 2 && line[1] == '\n') {
            const char* const run = line;
            line = endOfRun(line, end, CrLfWord);
            while (end - line >= 2 && line[0] == '\r' && line[1] == '\n') line += 2;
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

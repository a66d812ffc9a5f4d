// Where lines end and how many line ends the countdown starts from, the empty lines among
// them, and the bytes they take out of the page.
#include "core/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace quire {
namespace {

struct BreaksCase {
    const char* name;
    // A std::string rather than a C string, so that a case can hold NUL bytes, given with an
    // explicit length.
    std::string text;
    std::int64_t total;
    std::int64_t emptyLines;
    std::int64_t bytes;
};

// A count of zero or less gives an empty string.
std::string times(int count, const std::string& text)
{
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const BreaksCase& c, std::ostream* out) { *out << c.name; }

class LineBreaksTest : public ::testing::TestWithParam<BreaksCase> {};

TEST_P(LineBreaksTest, CountsEndsEmptyLinesBytes)
{
    const LineBreakCount count = countLineBreaks(GetParam().text);
    EXPECT_EQ(count.total, GetParam().total);
    EXPECT_EQ(count.emptyLines, GetParam().emptyLines);
    EXPECT_EQ(count.bytes, GetParam().bytes);
}

// After the text come total, emptyLines and bytes; bytes is total plus one for each CR LF.
// LongRunsOfEmptyLines has 13 + 1 + 11 + 9 = 34 line ends, 22 of them CR LF, so 56 bytes; its
// closing CR has no LF and counts for nothing.
const BreaksCase BreaksCases[] = {
    {"Empty", "", 0, 0, 0},
    {"NoBreak", "One.", 0, 0, 0},
    {"WorkedExample", "One.\r\n\r\nTwo.", 2, 1, 4},
    {"EmptyFirstLine", "\r\nOne.", 1, 1, 2},
    {"OnlyEmptyLines", "\r\n\r\n\r\n", 3, 3, 6},
    {"EndsWithBreak", "One.\r\nTwo.\r\n", 2, 0, 4},
    {"LfEndsALineALoneCrDoesNot", "A\nB\rC", 1, 0, 1},
    {"LfBeforeCr", "\n\r", 1, 1, 1},
    {"LfRightAtTheStart", "\nA\r\n", 2, 1, 3},
    {"CrBeforeThePair", "\r\r\nA", 1, 0, 2},
    {"PairAfterLf", "A\r\n\n\r\n", 3, 2, 5},
    {"LineOfALoneCr", "A\r\n\r\r\n", 2, 0, 4},
    {"NulBytesAreText", std::string("\0\r\n\0", 4), 1, 0, 2},
    {"LfLines", "One.\nTwo.\n", 2, 0, 2},
    {"EmptyLinesOfEveryKind", "A\n\nB\r\n\r\nC\n\r\nD\r\n\n", 8, 4, 12},
    // Runs of empty lines longer than a machine word, with tails shorter than one.
    {"LongRunsOfEmptyLines", times(13, "\r\n") + "A\n" + times(11, "\n") + times(9, "\r\n") + "\r", 34, 33, 56},
    {"LoneCrInsideARun", "\r\n\r\n\r\r\n\r\n\r\n", 5, 4, 10},
    {"LfInsideACrLfRun", times(5, "\r\n") + "\n" + times(5, "\r\n"), 11, 11, 21},
};

// The case's name becomes part of the test's name, so it must be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Texts, LineBreaksTest, ::testing::ValuesIn(BreaksCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FindCase {
    const char* name;
    std::string text;
    std::size_t from;
    std::size_t start;  ///< npos for none
    std::size_t next;
};

void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }

class FindLineEndTest : public ::testing::TestWithParam<FindCase> {};

// The run's BreakPos is start + 1 and its next ScanPos next + 1.
TEST_P(FindLineEndTest, StartsAtCrOfAPairElseAtTheLf)
{
    const LineEnd end = findLineEnd(GetParam().text, GetParam().from);
    EXPECT_EQ(end.start, GetParam().start);
    // Without a line end there is no next line, so the 0 such cases give for next is a filler and
    // is not compared.
    if (GetParam().start != std::string_view::npos) {
        EXPECT_EQ(end.next, GetParam().next);
    }
}

constexpr std::size_t None = std::string_view::npos;

// In OnlyTheCrBeforeTheLf the LF is at 3 and the CR at 2 belongs to it, so the end starts at 2 and
// the next line at 4; the CR at 1 stays text. The Empty cases begin right at a line end and so
// take the branches that answer without a search.
const FindCase FindCases[] = {
    {"CrLf", "AB\r\nC", 0, 2, 4},
    {"Lf", "AB\nC", 0, 2, 3},
    {"EmptyCrLfLine", "A\r\n\r\nB", 3, 3, 5},
    {"EmptyLfLine", "A\n\nB", 2, 2, 3},
    {"LoneCrIsPassed", "A\rB\nC", 0, 3, 4},
    {"OnlyTheCrBeforeTheLf", "A\r\r\nB", 0, 2, 4},
    {"NoLineEnd", "A\rB", 0, None, 0},
    {"FromTheEnd", "A\n", 2, None, 0},
    {"FromPastTheEnd", "A", 5, None, 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, FindLineEndTest, ::testing::ValuesIn(FindCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire

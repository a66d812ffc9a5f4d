// The typing limit's cut: what the user inserted is cut to the room left, nothing else.
#include "ui/typing_limit.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

// One edit and its expected outcome; when kept is nullptr the cursor is not compared.
struct ClipCase {
    const char* what;
    const char* before;
    const char* after;
    int limit;
    const char* kept;  ///< nullptr: the edit is refused
    int cursor;
};

class ClipTyping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTyping, KeepsTheEditWithinTheLimit)
{
    const ClipCase& c = GetParam();
    // fromUtf8 matters for the Cyrillic case, where each letter is two bytes in the literal but
    // one QChar in the text that is measured.
    const std::optional<ClippedEdit> clipped = clipTyping(QString::fromUtf8(c.before), QString::fromUtf8(c.after), c.limit);
    if (!c.kept) {
        EXPECT_FALSE(clipped) << c.what;
        // Returns here because the checks below dereference the result, which is empty for a
        // refused edit.
        return;
    }
    ASSERT_TRUE(clipped) << c.what;
    EXPECT_EQ(clipped->text, QString::fromUtf8(c.kept)) << c.what;
    EXPECT_EQ(clipped->cursor, c.cursor) << c.what;
}

// The over-long cases start from text only a program's write could leave. "105" to "15" shares one
// character at each end and inserts none, so it stands at limit 1; "10" to "107" shares two,
// leaving room of -1, and is refused.
INSTANTIATE_TEST_SUITE_P(
    Edits, ClipTyping,
    ::testing::Values(ClipCase{"one character into an empty box", "", "7", 1, "7", 1},
                      ClipCase{"a second typed character", "4", "45", 1, nullptr, 0},
                      ClipCase{"a character typed before the first", "4", "54", 1, nullptr, 0},
                      ClipCase{"a paste into an empty box keeps its first character", "", "123", 1, "1", 1},
                      ClipCase{"a paste over the selected digit replaces it", "4", "98", 1, "9", 1},
                      ClipCase{"a paste into the middle keeps the text around it", "ab", "a1234b", 4, "a12b", 3},
                      ClipCase{"repeated characters are cut from the insertion", "11", "1111", 3, "111", 3},
                      ClipCase{"Cyrillic counts as one character each", "", "Жук", 2, "Жу", 2},
                      ClipCase{"a deletion from a written over-long text stands", "10", "1", 1, "1", 1},
                      ClipCase{"a deletion that leaves it over-long stands too", "105", "15", 1, "15", 1},
                      ClipCase{"typing into a written over-long text is refused", "10", "107", 1, nullptr, 0}));

}  // namespace
}  // namespace quire

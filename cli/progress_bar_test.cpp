// The progress bar's line: the bar over the batch's bytes, books and megabytes done of all,
// the time left from the pace so far once that can tell it, a book in progress, numbers as
// the language writes them, and never wider than the terminal.
#include "cli/progress_bar.h"

#include "platform/counted_text.h"

#include <gtest/gtest.h>

namespace quire::cli {
namespace {

// The share comes from the bytes: 25 of 100 million is 0.25, which fills 5 of the 20 cells and
// leaves 10 * 0.75 / 0.25 = 30 seconds. At 200 columns nothing is cut.
TEST(ProgressLine, ShowsBooksBytesTheTimeLeftAndABookInProgress)
{
    const ProgressFigures quarter{.booksDone = 3, .books = 12, .bytesDone = 25'000'000, .bytes = 100'000'000,
                                  .current = "/books/Толстой/Война и мир.txt"};
    EXPECT_EQ(progressLine(quarter, 10.0, Language::English, 200),
              "[#####...............] 3/12 books  25.0/100.0 MB  left 0:30  Война и мир.txt");
    EXPECT_EQ(progressLine(quarter, 10.0, Language::Russian, 200),
              "[#####...............] 3/12 книг  25,0/100,0 МБ  осталось 0:30  Война и мир.txt");
}

// The time left divides by the share, so a share of 0 must give dashes before that sum is reached.
TEST(ProgressLine, KnowsNoTimeLeftBeforeAnythingIsDone)
{
    const ProgressFigures start{.booksDone = 0, .books = 2, .bytesDone = 0, .bytes = 5'000'000, .current = ""};
    EXPECT_EQ(progressLine(start, 0.5, Language::Russian, 200),
              "[....................] 0/2 книг  0,0/5,0 МБ  осталось --:--");
}

struct EstimateCase {
    const char* name;
    std::int64_t bytesDone;  ///< of 1,000,000
    double seconds;
    const char* left;
};

// GoogleTest finds this by the argument's type and prints a case by its name instead of its raw
// bytes.
void PrintTo(const EstimateCase& c, std::ostream* out) { *out << c.name; }

class TimeLeft : public testing::TestWithParam<EstimateCase> {};

TEST_P(TimeLeft, ShowsOnceAfterASecondAHundredthIsDone)
{
    const ProgressFigures f{.booksDone = 0, .books = 2, .bytesDone = GetParam().bytesDone, .bytes = 1'000'000,
                            .current = ""};
    const std::string line = progressLine(f, GetParam().seconds, Language::English, 200);
    // The time ends the line only because current is empty; a name would follow it.
    EXPECT_TRUE(line.ends_with(std::string("left ") + GetParam().left)) << line;
}

// Both limits are inclusive: 1.0 second counts and 0.9 does not; 10,000 bytes are exactly 0.01,
// giving 30 * 0.99 / 0.01 = 2970 seconds, or 49:30, and 9,999 fall short. A share of 1 shows
// dashes again.
INSTANTIATE_TEST_SUITE_P(
    Bar, TimeLeft,
    testing::Values(EstimateCase{"NothingDone", 0, 5.0, "--:--"},
                    EstimateCase{"AFifthOfASecondIn", 1'000, 0.2, "--:--"},  // it once said 3:20
                    EstimateCase{"HalfDoneWithinASecond", 500'000, 0.9, "--:--"},
                    EstimateCase{"HalfDoneAfterASecond", 500'000, 1.0, "0:01"},
                    EstimateCase{"LessThanAHundredth", 9'999, 30.0, "--:--"},
                    EstimateCase{"AHundredth", 10'000, 30.0, "49:30"},
                    EstimateCase{"AllDone", 1'000'000, 3.0, "--:--"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no bytes to divide by, the share is 1 of 2 books: 10 cells, and 60 * 0.5 / 0.5 = 60 seconds
// left.
TEST(ProgressLine, CountsBooksWhenTheSourcesHaveNoSize)
{
    const ProgressFigures input{.booksDone = 1, .books = 2, .bytesDone = 0, .bytes = 0, .current = "-"};
    EXPECT_TRUE(progressLine(input, 60.0, Language::English, 200).starts_with("[##########..........] 1/2 books"));
    EXPECT_NE(progressLine(input, 60.0, Language::English, 200).find("left 1:00  -"), std::string::npos);
}

TEST(ProgressLine, IsCutToTheTerminalsWidthInCharacters)
{
    const ProgressFigures f{.booksDone = 1, .books = 9, .bytesDone = 1, .bytes = 9, .current = "ж/жжжжжжжжжжжжжжжжжжжж.txt"};
    // The last column stays free. Width 61 cuts three letters into the Cyrillic name, where
    // counting bytes would give another length.
    for (int columns : {10, 40, 61})
        EXPECT_EQ(characterCount(progressLine(f, 1.0, Language::English, columns)), columns - 1u);
}

}  // namespace
}  // namespace quire::cli

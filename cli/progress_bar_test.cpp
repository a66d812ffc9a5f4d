// The progress bar's line: the bar over the batch's bytes, books and megabytes done of all,
// the time left from the pace so far, a book in progress, and never wider than the terminal.
#include "cli/progress_bar.h"

#include "platform/counted_text.h"

#include <gtest/gtest.h>

namespace quire::cli {
namespace {

const ProgressWords English = progressWords(Language::English);

TEST(ProgressLine, ShowsBooksBytesTheTimeLeftAndABookInProgress)
{
    const ProgressFigures quarter{.booksDone = 3, .books = 12, .bytesDone = 25'000'000, .bytes = 100'000'000,
                                  .current = "/books/Толстой/Война и мир.txt"};
    EXPECT_EQ(progressLine(quarter, 10.0, English, 200),
              "[#####...............] 3/12 books  25.0/100.0 MB  left 0:30  Война и мир.txt");
}

TEST(ProgressLine, KnowsNoTimeLeftBeforeAnythingIsDone)
{
    const ProgressFigures start{.booksDone = 0, .books = 2, .bytesDone = 0, .bytes = 5'000'000, .current = ""};
    EXPECT_EQ(progressLine(start, 0.5, progressWords(Language::Russian), 200),
              "[....................] 0/2 книг  0.0/5.0 МБ  осталось --:--");
}

TEST(ProgressLine, CountsBooksWhenTheSourcesHaveNoSize)
{
    const ProgressFigures input{.booksDone = 1, .books = 2, .bytesDone = 0, .bytes = 0, .current = "-"};
    EXPECT_TRUE(progressLine(input, 60.0, English, 200).starts_with("[##########..........] 1/2 books")) ;
    EXPECT_NE(progressLine(input, 60.0, English, 200).find("left 1:00  -"), std::string::npos);
}

TEST(ProgressLine, IsCutToTheTerminalsWidthInCharacters)
{
    const ProgressFigures f{.booksDone = 1, .books = 9, .bytesDone = 1, .bytes = 9, .current = "ж/жжжжжжжжжжжжжжжжжжжж.txt"};
    for (int columns : {10, 40, 61}) EXPECT_EQ(characterCount(progressLine(f, 1.0, English, columns)), columns - 1u);
}

}  // namespace
}  // namespace quire::cli

// The terminal's own words: the summary line in each language.
#include "cli/terminal_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace quire::cli {
namespace {

TEST(TerminalTexts, TheSummaryCountsEachOutcomeInTheLanguage)
{
    const BatchCounts counts{.written = 62, .skipped = 1, .failed = 2, .interrupted = false};
    EXPECT_EQ(summaryLine(Language::English, counts, 3.25), "quire-press: 62 written, 1 skipped, 2 failed in 3.2 s\n");
    EXPECT_EQ(summaryLine(Language::Russian, {.written = 1, .interrupted = true}, 0.06),
              "quire-press: записано 1, пропущено 0, с ошибкой 0, прервано за 0,1 с\n");
}

}  // namespace
}  // namespace quire::cli

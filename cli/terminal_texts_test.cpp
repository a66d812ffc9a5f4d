// The terminal's own words: the language the locale names, and the summary line in each.
#include "cli/terminal_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quire::cli {
namespace {

Language languageFor(const std::map<std::string, std::string>& variables)
{
    return languageOf([&](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    });
}

TEST(TerminalTexts, TheLocaleVariablesNameTheLanguageInPosixOrder)
{
    EXPECT_EQ(languageFor({}), Language::English);
    EXPECT_EQ(languageFor({{"LANG", "ru_RU.UTF-8"}}), Language::Russian);
    EXPECT_EQ(languageFor({{"LANG", "ru_UA.KOI8-U"}}), Language::Russian);
    EXPECT_EQ(languageFor({{"LANG", "de_DE.UTF-8"}}), Language::English);
    EXPECT_EQ(languageFor({{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}), Language::Russian);
    EXPECT_EQ(languageFor({{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "C"}}), Language::English);
    EXPECT_EQ(languageFor({{"LC_MESSAGES", "en_US"}, {"LC_ALL", "ru_RU"}}), Language::Russian);
    EXPECT_EQ(languageFor({{"LC_ALL", ""}, {"LANG", "ru_RU"}}), Language::Russian);
}

TEST(TerminalTexts, TheSummaryCountsEachOutcomeInTheLanguage)
{
    const BatchCounts counts{.written = 62, .skipped = 1, .failed = 2, .interrupted = false};
    EXPECT_EQ(summaryLine(Language::English, counts, 3.25), "quire-press: 62 written, 1 skipped, 2 failed in 3.2 s\n");
    EXPECT_EQ(summaryLine(Language::Russian, {.written = 1, .interrupted = true}, 0.06),
              "quire-press: записано 1, пропущено 0, с ошибкой 0, прервано за 0,1 с\n");
}

}  // namespace
}  // namespace quire::cli

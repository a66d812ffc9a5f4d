// The words both doors print: the language the locale names.
#include "doors/door_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quire {
namespace {

Language languageFor(const std::map<std::string, std::string>& variables)
{
    return languageOf([&](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    });
}

TEST(DoorTexts, TheLocaleVariablesNameTheLanguageInPosixOrder)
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

}  // namespace
}  // namespace quire

// The words both doors print: the language the locale names, and the help's page fields as
// the page field table has them.
#include "doors/door_texts.h"

#include "core/design_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quire {
namespace {

Language languageFor(const std::map<std::string, std::string>& variables)
{
    // A missing variable gives nullptr, as getenv does. The other pointers lead into the map,
    // which outlives the call to languageOf.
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
    // C is a value like any other, so it ends the search before LANG is read; the empty LC_ALL of
    // the last case does not.
    EXPECT_EQ(languageFor({{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "C"}}), Language::English);
    EXPECT_EQ(languageFor({{"LC_MESSAGES", "en_US"}, {"LC_ALL", "ru_RU"}}), Language::Russian);
    EXPECT_EQ(languageFor({{"LC_ALL", ""}, {"LANG", "ru_RU"}}), Language::Russian);
}

struct HelpCase {
    Language language;
    const char* section;    ///< the line that opens the page fields' section
    // Indexed by the number of the FieldKind, so the names must stand in the order in which the
    // enum declares its kinds.
    std::vector<std::string> valueNames;  ///< of the kinds, in their order
};

TEST(DoorTexts, TheHelpListsEveryPageFieldOnceWithItsDesignValueAndNothingElse)
{
    const HelpCase cases[] = {
        {Language::English, "The page fields of --convert", {"TEXT", "NAME", "N", "COLOUR"}},
        {Language::Russian, "Поля страницы для --convert", {"ТЕКСТ", "ИМЯ", "N", "ЦВЕТ"}},
    };
    for (const HelpCase& c : cases) {
        const std::string help = helpText(c.language);
        const std::size_t from = help.find(c.section);
        ASSERT_NE(from, std::string::npos);
        // The section runs from its heading to the first blank line, so an empty line between two
        // fields would cut it short and fail the count below.
        const std::string section = help.substr(from, help.find("\n\n", from) - from);
        std::size_t options = 0;
        // Counts six spaces followed by two dashes. Compared with the table's size, this catches
        // an option listed twice or one that has no row, which the search for each row below would
        // miss.
        for (std::size_t at = section.find("      --"); at != std::string::npos; at = section.find("      --", at + 1))
            ++options;
        EXPECT_EQ(options, PageFieldTable.size()) << section;
        for (const PageFieldRow& field : PageFieldTable) {
            // From here to the end of the loop help is the field's own text and hides the whole
            // help, which is no longer needed once section is cut out.
            const BothLanguages& help = field.help;
            const std::string_view what = c.language == Language::Russian ? help.russian : help.english;
            const BothLanguages& shown = field.shownDesign;
            std::string_view design = c.language == Language::Russian ? shown.russian : shown.english;
            if (design.empty()) design = field.designValue;
            // The line feed in front ties the match to the start of a line, and the equals sign
            // keeps an option from matching a longer one that begins the same way.
            const std::string line = "\n      " + std::string(field.option) + "=" +
                                     c.valueNames[static_cast<std::size_t>(field.kind)];
            const std::size_t at = section.find(line);
            ASSERT_NE(at, std::string::npos) << line;
            // The match begins at the line feed before the entry, so the search for the entry's
            // end starts one further on. With a match at 100, a line of 20 and the next line feed
            // at 160, rest is the 40 characters from 120. The last entry has no line feed after
            // it: find gives npos, and substr cuts the huge count down to what is left.
            const std::string rest = section.substr(at + line.size(), section.find('\n', at + 1) - at - line.size());
            EXPECT_NE(rest.find(std::string(what) + " (" + std::string(design) + ")"), std::string::npos) << rest;
        }
    }
}

}  // namespace
}  // namespace quire

// The manual and the bash completion are made from templates and the option tables: each is
// held against the page field table, whose completion cases are written in the template by
// hand, so that a field added there and forgotten here fails.
#include "core/design_fields.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quire {
namespace {

// An unreadable file leaves the list empty and is reported with its path, but the caller carries
// on, since a fatal assertion cannot be used in a function that returns a value.
std::vector<std::string> linesOf(const char* path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    EXPECT_FALSE(lines.empty()) << path;
    return lines;
}

/// The option as roff writes it: every dash escaped.
std::string inRoff(std::string_view option)
{
    // For example, "--a-b" becomes "\-\-a\-b".
    std::string escaped;
    for (char c : option) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

std::string englishValueName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return "TEXT";
    case FieldKind::Name: return "NAME";
    case FieldKind::Size: return "N";
    case FieldKind::Colour: return "COLOUR";
    }
    return {};
}

// Strips spaces only, not tabs. A text of nothing but spaces comes back empty, which the check on
// first catches before the subtraction.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

TEST(PageFieldTable, EveryFieldHasItsEntryInTheManualWithItsDesignValue)
{
    const std::vector<std::string> manual = linesOf(QUIRE_MANUAL);
    for (const PageFieldRow& field : PageFieldTable) {
        SCOPED_TRACE(std::string(field.option));
        const std::string entry = inRoff(field.option) + "= " + englishValueName(field.kind);
        // Stops at the first ".BI" line that holds the option with its value name; running off the
        // end means there is none. The fatal assertion then keeps the code below from reading an
        // entry that is not there.
        std::size_t at = 0;
        while (at < manual.size() && !(manual[at].starts_with(".BI ") && manual[at].find(entry) != std::string::npos)) ++at;
        ASSERT_LT(at, manual.size()) << "no entry " << entry;
        // Gathers the description up to the next ".TP". Lines are joined with a space, so a value
        // of several words is found even where the manual breaks it over two lines.
        std::string text;
        for (std::size_t line = at + 1; line < manual.size() && !manual[line].starts_with(".TP"); ++line)
            text += manual[line] + " ";
        // The English display form, where the table has one, takes precedence over the raw design
        // value.
        const std::string_view shown = field.shownDesign.english.empty() ? field.designValue : field.shownDesign.english;
        EXPECT_NE(text.find(shown), std::string::npos) << text;
    }
}

TEST(PageFieldTable, EveryFieldIsCompletedAsItsKindWants)
{
    const std::vector<std::string> completion = linesOf(QUIRE_COMPLETION);
    // The words offered, quotes and line ends as spaces.
    std::string offered;
    for (const std::string& line : completion) offered += line + " ";
    // With quotes and line ends turned into spaces, an option at the edge of a quoted list still
    // has a space on both sides. The search below can then ask for a whole word and not be
    // satisfied by the tail of a longer option.
    for (char& c : offered)
        if (c == '\'') c = ' ';
    for (const PageFieldRow& field : PageFieldTable) {
        const std::string option(field.option);
        SCOPED_TRACE(option);
        EXPECT_NE(offered.find(" " + option + "= "), std::string::npos) << "not among the options of --convert";

        // The case of the option's value: its pattern line, and what its lines do up to ";;".
        std::string values;
        // The last line is left out because a pattern needs a body after it. Adding to the index,
        // rather than subtracting from the size, keeps an empty list from wrapping round.
        for (std::size_t line = 0; line + 1 < completion.size(); ++line) {
            const std::string pattern = trimmed(completion[line]);
            if (!pattern.ends_with(")")) continue;
            // A pattern such as "--a|--b)" loses its bracket and is split at "|", so options that
            // share a case are each found.
            std::stringstream alternatives(pattern.substr(0, pattern.size() - 1));
            for (std::string alternative; std::getline(alternatives, alternative, '|');) {
                if (trimmed(alternative) != option) continue;
                // Collecting stops once ";;" has been taken in. The text outlives this loop, so
                // after one complete case a later match adds nothing.
                for (std::size_t body = line + 1; body < completion.size() && values.find(";;") == std::string::npos; ++body)
                    values += (values.empty() ? "" : " ") + trimmed(completion[body]);
            }
        }
        ASSERT_FALSE(values.empty()) << "no case for its value";
        if (!field.member)
            EXPECT_NE(values.find("_filedir"), std::string::npos) << "a picture is a file";
        else if (field.kind == FieldKind::Text)
            EXPECT_EQ(values, "return ;;") << "free text has nothing to offer";
        else
            EXPECT_NE(values.find(std::string(field.designValue)), std::string::npos) << "the design value not offered";
    }
}

}  // namespace
}  // namespace quire

// The bash completion the package installs: the option of the command line's door, the
// options of --convert and their values, and text files as sources.
#include "platform/source_decoding.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using quire::test_support::TempFolder;

struct CompletionCase {
    const char* name;
    const char* line;      ///< what is typed before Tab
    const char* offers;    ///< the completions, one a line, sorted
};

void PrintTo(const CompletionCase& c, std::ostream* out) { *out << c.name; }

/// The completions bash offers for the line in the folder, sorted, one a line. compopt only
/// works inside a real completion, so what it says here is not heard.
std::string completionsFor(const std::string& folder, const std::string& line)
{
    const std::string script = "cd '" + folder + "' && source /usr/share/bash-completion/bash_completion && source '" +
                               QUIRE_COMPLETION + "' && COMP_LINE=\"$1\" && COMP_POINT=${#COMP_LINE} && "
                               "read -ra COMP_WORDS <<< \"$COMP_LINE\" && COMP_CWORD=${#COMP_WORDS[@]} && "
                               "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('') ; COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 )) && "
                               "_quire_press quire-press 2>/dev/null; printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
    const auto run = quire::test_support::runProgram("bash", {"-c", QString::fromStdString(script), "bash",
                                                               QString::fromStdString(line)});
    EXPECT_TRUE(run.succeeded()) << run.errors.toStdString();
    return run.output.toStdString();
}

class BashCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(BashCompletion, OffersWhatFitsWhereCursorIs)
{
    TempFolder folder;
    for (const char* name : {"war.txt", "peace.txt", "page.html", "notes.md", "bgr.jpg"}) folder.write(name, "x");
    EXPECT_EQ(completionsFor(folder.path(), GetParam().line), GetParam().offers);
}

INSTANTIATE_TEST_SUITE_P(
    Packaging, BashCompletion,
    testing::Values(CompletionCase{"TheConvertDoor", "quire-press --con", "--convert\n"},
                    CompletionCase{"AnOptionOfConvert", "quire-press --convert --bo", "--body-size=\n"},
                    CompletionCase{"TheSizes", "quire-press --convert --title-size ", "1\n2\n3\n4\n5\n6\n7\n"},
                    CompletionCase{"ASizeAfterEquals", "quire-press --convert --author-size=", "1\n2\n3\n4\n5\n6\n7\n"},
                    CompletionCase{"AFace", "quire-press --convert --face Times", "Times\\ New\\ Roman\n"},
                    CompletionCase{"TextFilesAsSources", "quire-press --convert ", "peace.txt\nwar.txt\n"},
                    CompletionCase{"PagesForPage", "quire-press --convert --page ", "page.html\n"},
                    CompletionCase{"PagesForTheShortPage", "quire-press --convert -o ", "page.html\n"},
                    CompletionCase{"FoldersForPageDir", "quire-press --convert --page-dir /pro", "/proc\n"},
                    CompletionCase{"BackgroundPictures", "quire-press --convert --background ", "bgr.jpg\n"},
                    CompletionCase{"SourceEncodings", "quire-press --convert --source-encoding=U", "UTF-16BE\nUTF-16LE\nUTF-32BE\nUTF-32LE\nUTF-8\n"},
                    CompletionCase{"TheOptionOfEncodings", "quire-press --convert --sou", "--source-encoding=\n"},
                    CompletionCase{"PlainText", "quire-press --convert --pl", "--plain-text\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The completion's list is written out in the script; it must be the doors' own.
TEST(BashCompletionEncodings, OfferAutoAndEveryEncodingTheDoorsList)
{
    std::vector<std::string> names{std::string(quire::AutomaticEncoding)};
    for (std::string_view name : quire::ListedEncodings) names.emplace_back(name);
    std::sort(names.begin(), names.end());
    std::string offers;
    for (const std::string& name : names) offers += name + "\n";
    TempFolder folder;
    EXPECT_EQ(completionsFor(folder.path(), "quire-press --convert --source-encoding="), offers);
}

}  // namespace

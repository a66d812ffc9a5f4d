// A book converted from the command line gets byte for byte the page the window writes for
// the same field values: the window driven offscreen, the command through the real program.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/shared_cases.h"
#include "tests/reliability/window_run.h"
#include "tests/support/convert_command.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quire::cli {
namespace {

using reliability::readFile;
using reliability::sameBytes;
using reliability::writeFile;

struct OptionSet {
    std::string name;
    model::Fields fields;    ///< what the window's fields hold
    QStringList options;     ///< the command line that says the same
};

void PrintTo(const OptionSet& set, std::ostream* out) { *out << set.name; }

QString q(const std::string& text) { return QString::fromStdString(text); }

/// Every field said by its option, in the "--name=value" form.
QStringList optionsFor(const model::Fields& f)
{
    return {"--title=" + q(f.title),           "--author=" + q(f.author),         "--face=" + q(f.face),
            "--author-size=" + q(f.authorSize), "--title-size=" + q(f.titleSize),  "--body-size=" + q(f.bodySize),
            "--heading-colour=" + q(f.headingColour), "--text-colour=" + q(f.textColour), "--indent=" + q(f.indent),
            "--background=" + q(f.picture)};
}

std::vector<OptionSet> optionSets()
{
    model::Fields some;
    some.title = "Война и мир";
    some.face = "Times New Roman";
    some.bodySize = "2";
    some.textColour = "#333333";
    std::vector<OptionSet> sets{
        {"DesignValuesByDefault", {}, {}},
        {"SeparateFieldArguments", some,
         {"--title", q(some.title), "--face", q(some.face), "--body-size", q(some.bodySize), "--text-colour",
          q(some.textColour)}},
        {"NoBackgroundPicture", [] { model::Fields f; f.picture = ""; return f; }(), {"--background="}},
    };
    // What users may type into the fields, as far as a command line can hold it (no NUL).
    for (const reliability::UnusualFields& c : reliability::unusualFields()) {
        const std::vector<std::string> all{c.fields.title, c.fields.author, c.fields.face, c.fields.indent};
        bool sayable = true;
        for (const std::string& text : all) sayable = sayable && text.find('\0') == std::string::npos;
        if (sayable) sets.push_back({c.name, c.fields, optionsFor(c.fields)});
    }
    return sets;
}

class CommandLinePages : public testing::TestWithParam<OptionSet> {};

TEST_P(CommandLinePages, EqualWindowsForSameFields)
{
    const OptionSet& set = GetParam();
    reliability::WindowRun w;
    writeFile(w.folder / "input.txt", reliability::FourPassSource);
    w.fillIn(set.fields);
    reliability::WindowRun::click(w.form->Command1);
    ASSERT_EQ(w.prompts(), std::vector<std::string>{});
    const std::string windowPage = readFile(w.folder / "output.html");

    const test_support::TempFolder folder;
    writeFile(folder / "input.txt", reliability::FourPassSource);
    const test_support::ConvertResult result = test_support::convert(folder.path(), set.options + QStringList{"input.txt"});

    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(sameBytes(readFile(folder / "input.html"), windowPage));
}

INSTANTIATE_TEST_SUITE_P(Fronts, CommandLinePages, testing::ValuesIn(optionSets()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quire::cli

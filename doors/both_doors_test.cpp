// Both doors read the arguments they know by name from one table: for each row, the window
// program and the command line take it the same way, and only --convert parts them.
#include "cli/convert_options.h"
#include "doors/arguments.h"
#include "ui/window_arguments.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

using Arguments = std::vector<std::string>;
using Request = WindowArguments::Request;

TEST(BothDoors, TakeEveryArgumentOfTheTableAlike)
{
    for (const NamedArgument& named : NamedArguments) {
        const std::string spelling(named.spelling);
        SCOPED_TRACE(spelling);
        // The trailing - is a plain file to classifyArgument, so the spelling under test stands
        // first with a source after it. The -- row leaves this reading unused and makes its own.
        const WindowArguments window = readWindowArguments({spelling, "-"});
        switch (named.kind) {
        case ArgumentKind::Help:
            EXPECT_EQ(window.request, Request::Help);
            EXPECT_EQ(cli::parseConvertArguments({"--convert", spelling}).kind, cli::CommandKind::Help);
            break;
        case ArgumentKind::Version:
            EXPECT_EQ(window.request, Request::Version);
            EXPECT_EQ(cli::parseConvertArguments({"--convert", spelling}).kind, cli::CommandKind::Version);
            break;
        case ArgumentKind::EndOfOptions: {
            // --help is the probe here: had options not ended at --, it would ask for the help, so
            // finding it as the source file shows that both doors stopped reading options.
            const WindowArguments file = readWindowArguments({spelling, "--help"});
            EXPECT_EQ(file.request, Request::Window);
            EXPECT_EQ(file.sourceFile, "--help");
            EXPECT_EQ(cli::parseConvertArguments({"--convert", spelling, "--help"}).options.sources, Arguments{"--help"});
            break;
        }
        case ArgumentKind::Convert:
            // The one row where the doors part: the window's reader refuses --convert, while the
            // command line goes on to the source after it.
            EXPECT_EQ(window.request, Request::Mistake);
            EXPECT_EQ(cli::parseConvertArguments({spelling, "-"}).options.sources, Arguments{"-"});
            break;
        case ArgumentKind::File:
        // A row of either kind fails the test, as neither names an argument with a meaning of its
        // own.
        case ArgumentKind::Option: ADD_FAILURE() << "a named argument of no door's own"; break;
        }
    }
}

TEST(BothDoors, TakeADashAndAnEmptyTextAsFilesAndRefuseOptionsTheyDoNotKnow)
{
    for (const std::string file : {"-", ""}) {
        EXPECT_EQ(readWindowArguments({file}).sourceFile, file);
        EXPECT_EQ(cli::parseConvertArguments({"--convert", file}).options.sources, Arguments{file});
    }
    // The same refusal takes two forms: the window's reader returns a request, the command line's
    // parser throws.
    EXPECT_EQ(readWindowArguments({"--bogus"}).request, Request::Mistake);
    EXPECT_THROW(cli::parseConvertArguments({"--convert", "--bogus", "a.txt"}), cli::UsageError);
}

TEST(BothDoors, OnlyAConvertBeforeTheEndOfOptionsAsksForTheTerminal)
{
    EXPECT_TRUE(asksForConversion(Arguments{"--convert", "a.txt"}));
    // -j is an Option and 2 a File; neither ends the scan, so --convert is still found in third
    // place.
    EXPECT_TRUE(asksForConversion(Arguments{"-j", "2", "--convert"}));
    EXPECT_FALSE(asksForConversion(Arguments{}));
    EXPECT_FALSE(asksForConversion(Arguments{"book.txt"}));
    EXPECT_FALSE(asksForConversion(Arguments{"--", "--convert"}));
}

}  // namespace
}  // namespace quire

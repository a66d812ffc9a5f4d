// The window program's command line: one file at most, --help and --version answered on
// standard output, anything else refused with the usage line and status 2.
#include "ui/window_arguments.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace quire {
namespace {

using Request = WindowArguments::Request;

TEST(WindowArguments, TakeOneFileAndTheTwoOptionsAndRefuseTheRest)
{
    struct Case {
        std::vector<std::string> given;
        Request request;
        std::optional<std::string> file;
        std::string mistake;
    };
    const Case cases[] = {
        {{}, Request::Window, std::nullopt, ""},
        {{"/books/novel.txt"}, Request::Window, "/books/novel.txt", ""},
        {{"/nowhere/missing.txt"}, Request::Window, "/nowhere/missing.txt", ""},  // looked for at GO
        {{"книга с пробелами.txt"}, Request::Window, "книга с пробелами.txt", ""},
        {{"-"}, Request::Window, "-", ""},                                        // a name like any other
        {{"--", "--help"}, Request::Window, "--help", ""},                        // a file called --help
        {{""}, Request::Window, "", ""},
        {{"--help"}, Request::Help, std::nullopt, ""},
        {{"-h"}, Request::Help, std::nullopt, ""},  // as the help lists it
        {{"a.txt", "b.txt", "--help"}, Request::Help, std::nullopt, ""},
        {{"--version"}, Request::Version, std::nullopt, ""},
        {{"a.txt", "b.txt"}, Request::Mistake, std::nullopt, "one file at most, but 2 were given"},
        {{"-x", "a.txt"}, Request::Mistake, std::nullopt, "unknown option '-x'"},
        {{"--convert"}, Request::Mistake, std::nullopt, "unknown option '--convert'"},
    };
    for (const Case& c : cases) {
        const WindowArguments read = readWindowArguments(c.given);
        const std::string given = ::testing::PrintToString(c.given);
        EXPECT_EQ(read.request, c.request) << given;
        EXPECT_EQ(read.sourceFile, c.file) << given;
        EXPECT_EQ(read.mistake, c.mistake) << given;
    }
}

TEST(WindowArguments, AreAnsweredOnTheirOwnStreamsWithTheirExitStatus)
{
    // The help speaks the locale's language; this table reads the English one.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    struct Case {
        std::vector<std::string> given;
        std::optional<int> status;
        std::string out, errors;  ///< the beginning of what each stream gets
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: quire-press [FILE]\n  or:  quire-press --convert [OPTION]... SOURCE...\nOpens the Quire Press window", ""},
        {{"--version"}, 0, "quire-press " QUIRE_VERSION "\n", ""},
        {{"a.txt", "b.txt"}, 2, "", "quire-press: one file at most, but 2 were given\nUsage: quire-press [FILE]\n"},
        {{"a.txt"}, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out, errors;
        const std::string given = ::testing::PrintToString(c.given);
        EXPECT_EQ(answerWithoutWindow(readWindowArguments(c.given), out, errors), c.status) << given;
        EXPECT_EQ(out.str().substr(0, c.out.size()), c.out) << given;
        EXPECT_EQ(c.out.empty(), out.str().empty()) << given;
        EXPECT_EQ(errors.str(), c.errors) << given;
    }
}

}  // namespace
}  // namespace quire

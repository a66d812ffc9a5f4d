// The command line read into options: each field option sets its field and nothing else,
// both spellings of a value, what ends the options, and every usage error.
#include "cli/convert_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace quire::cli {
namespace {

using Arguments = std::vector<std::string>;

// An argument list with the change it should make to the design options.
struct OptionCase {
    const char* name;
    Arguments arguments;
    // Changes a fresh copy of the design options in place, so a case states just the differences.
    std::function<void(ConvertOptions&)> expect;  ///< the design options changed as the arguments say
};

// Lets GoogleTest name the case in a failure; it is found through the namespace of OptionCase.
void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

// ConvertOptions has no equality operator of its own, so the members are compared one by one. A
// new option has to be added here, or a wrong value in it would go unnoticed by the cases below.
bool sameOptions(const ConvertOptions& a, const ConvertOptions& b)
{
    return a.fields == b.fields && a.picture == b.picture && a.page == b.page && a.pageDir == b.pageDir &&
           a.force == b.force && a.quiet == b.quiet && a.verbose == b.verbose && a.jobs == b.jobs &&
           a.sources == b.sources && a.sourceEncoding == b.sourceEncoding && a.plainText == b.plainText;
}

class ReadOptions : public testing::TestWithParam<OptionCase> {};

// Compares the complete options, not just the member a case is about, so an option that also
// disturbed another member would fail.
TEST_P(ReadOptions, SetOnlyWhatTheySay)
{
    const ParsedCommand command = parseConvertArguments(GetParam().arguments);
    // The same starting point as the parser's, so members that a case leaves alone are expected to
    // hold their design values.
    ConvertOptions expected = designOptions();
    GetParam().expect(expected);
    EXPECT_EQ(command.kind, CommandKind::Convert);
    EXPECT_TRUE(sameOptions(command.options, expected));
}

// Each case passes its arguments through the whole parser, including the final checks, which is
// why each of them names a source. The --convert argument is accepted in any position and leaves
// no trace in the options.
INSTANTIATE_TEST_SUITE_P(
    Convert, ReadOptions,
    testing::Values(
        OptionCase{"SourcesOnly", {"--convert", "a.txt", "b.txt"}, [](ConvertOptions& o) { o.sources = {"a.txt", "b.txt"}; }},
        OptionCase{"ConvertAnywhere", {"a.txt", "--convert"}, [](ConvertOptions& o) { o.sources = {"a.txt"}; }},
        OptionCase{"EveryFieldSeparate",
                   {"--author", "A", "--title", "T", "--face", "F", "--author-size", "1", "--title-size", "2",
                    "--body-size", "7", "--heading-colour", "#111111", "--text-colour", "#222222", "--indent", "__",
                    "--background", "p.png", "a.txt"},
                   [](ConvertOptions& o) {
                       // Each field gets a different value, so two options swapped in the field
                       // table would be caught.
                       o.fields = {.author = "A", .title = "T", .face = "F", .authorSize = "1", .titleSize = "2",
                                   .bodySize = "7", .headingColour = "#111111", .textColour = "#222222", .indent = "__"};
                       // The picture is set by an option of the same table but is stored beside
                       // the fields, not among them.
                       o.picture = "p.png";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"ValuesAfterEquals", {"--title=a=b", "--indent=", "--background=", "--body-size=", "a.txt"},
                   [](ConvertOptions& o) {
                       // The value starts after the first equals sign, so the second one belongs
                       // to the title.
                       o.fields.title = "a=b";
                       // An empty value is a value: it replaces the design's indent and does not
                       // take the next argument, which remains a source.
                       o.fields.indent = "";
                       // The length limit is an upper bound, so a size of no characters passes.
                       o.fields.bodySize = "";
                       o.picture = "";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"ACyrillicSizeIsOneCharacter", {"--author-size", "ж", "a.txt"},
                   [](ConvertOptions& o) {
                       // This letter takes two bytes in UTF-8. It is accepted because the limit
                       // counts characters; a limit on bytes would refuse it.
                       o.fields.authorSize = "ж";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"AValueMayLookLikeAnOption", {"--title", "--force", "a.txt"},
                   [](ConvertOptions& o) {
                       // The title consumes the argument after it unread, so force is expected to
                       // stay false.
                       o.fields.title = "--force";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"RunOptions", {"-j", "3", "--force", "-q", "--plain-text", "--page", "p.html", "a.txt"},
                   [](ConvertOptions& o) {
                       o.jobs = 3;
                       o.force = o.quiet = o.plainText = true;
                       o.page = "p.html";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"JobsJoinedAndLong", {"-j12", "--jobs=5", "--quiet", "a.txt"},
                   [](ConvertOptions& o) {
                       // The later option wins: -j12 sets 12 first and --jobs=5 then replaces it.
                       o.jobs = 5;
                       o.quiet = true;
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"VerboseShortAndLong", {"-v", "--verbose", "a.txt"},
                   [](ConvertOptions& o) {
                       // Giving a flag in both spellings is no error; the second merely sets it
                       // again.
                       o.verbose = true;
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"Encodings", {"--source-encoding", "koi8-r", "--source-encoding=CP866", "a.txt"},
                   [](ConvertOptions& o) {
                       // Here too the last value stands, and its spelling is kept as given,
                       // capitals included.
                       o.sourceEncoding = "CP866";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"EncodingAuto", {"--source-encoding=auto", "a.txt"}, [](ConvertOptions& o) { o.sources = {"a.txt"}; }},
        OptionCase{"ShortPage", {"-o", "p.html", "a.txt"},
                   [](ConvertOptions& o) {
                       // The short option stores into the same member as --page.
                       o.page = "p.html";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"ShortJoined", {"-op.html", "a.txt"},
                   [](ConvertOptions& o) {
                       // What follows the two characters of the option is the page's name, with no
                       // separator.
                       o.page = "p.html";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"PageDir", {"--page-dir=/", "a.txt", "b.txt"},
                   [](ConvertOptions& o) {
                       // The root folder exists on any Linux system, so the folder check passes
                       // without a temporary folder. Two sources are allowed here, unlike with
                       // --page.
                       o.pageDir = "/";
                       o.sources = {"a.txt", "b.txt"};
                   }},
        OptionCase{"DashIsStandardInput", {"-", "--page", "-"},
                   [](ConvertOptions& o) {
                       // A dash is an ordinary source to the parser and an ordinary value to
                       // --page; both are stored as given.
                       o.page = "-";
                       o.sources = {"-"};
                   }},
        OptionCase{"ShortOptionsBundled", {"-qj2", "a.txt"},
                   [](ConvertOptions& o) {
                       o.quiet = true;
                       o.jobs = 2;
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"BundleEndsInAValueThatFollows", {"-qo", "p.html", "a.txt"},
                   [](ConvertOptions& o) {
                       o.quiet = true;
                       o.page = "p.html";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"BundleEndsInAValueJoined", {"-qop.html", "a.txt"},
                   [](ConvertOptions& o) {
                       o.quiet = true;
                       o.page = "p.html";
                       o.sources = {"a.txt"};
                   }},
        OptionCase{"AfterDoubleDashEverythingIsASource", {"--", "--force", "-j", "x.txt"},
                   [](ConvertOptions& o) { o.sources = {"--force", "-j", "x.txt"}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// An argument list to be refused, with the kind of error and the argument it should carry.
struct UsageCase {
    const char* name;
    Arguments arguments;
    UsageError::Kind kind;
    // The text the message will quote; it may be an option's name, its value or empty, depending
    // on the kind.
    const char* argument;
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class RefuseArguments : public testing::TestWithParam<UsageCase> {};

// The exception is caught by hand because its kind and argument are examined, not just its type.
TEST_P(RefuseArguments, WithKindAndTheFaultyArgument)
{
    try {
        parseConvertArguments(GetParam().arguments);
        // Reached when the arguments were accepted. It ends the test as failed, so a case cannot
        // pass by throwing nothing.
        FAIL() << "no usage error";
    } catch (const UsageError& error) {
        EXPECT_EQ(error.kind(), GetParam().kind);
        EXPECT_EQ(error.argument(), GetParam().argument);
    }
}

using Kind = UsageError::Kind;
// An error about a name carries the option, and one about a value carries the value: "--jobs=4x"
// gives "4x", "--page" at the end gives "--page". A bad size carries the argument that held the
// option, so with the value given separately it is "--title-size" without the 10. The values 0 and
// 1025 lie just outside the accepted range of jobs. /proc/version is a file on Linux, so it exists
// and yet is refused as a folder.
INSTANTIATE_TEST_SUITE_P(
    Convert, RefuseArguments,
    testing::Values(UsageCase{"NoSource", {"--convert", "--force"}, Kind::NoSources, ""},
                    UsageCase{"PlainTextValue", {"--plain-text=yes", "a"}, Kind::ValueNotTaken, "--plain-text"},
                    UsageCase{"UnknownLongOption", {"--colour=red", "a"}, Kind::UnknownOption, "--colour"},
                    UsageCase{"UnknownShortOption", {"-x", "a"}, Kind::UnknownOption, "-x"},
                    UsageCase{"ValueMissingAtTheEnd", {"a", "--page"}, Kind::MissingValue, "--page"},
                    UsageCase{"TwoCharacterSize", {"--title-size", "10", "a"}, Kind::BadSize, "--title-size"},
                    UsageCase{"ZeroJobs", {"-j0", "a"}, Kind::BadJobs, "0"},
                    UsageCase{"TooManyJobs", {"-j", "1025", "a"}, Kind::BadJobs, "1025"},
                    UsageCase{"JobsWithTrailingText", {"--jobs=4x", "a"}, Kind::BadJobs, "4x"},
                    UsageCase{"PageForTwo", {"--page", "p", "a", "b"}, Kind::PageForSeveral, "p"},
                    UsageCase{"StandardInputTwice", {"-", "a", "-"}, Kind::StandardInputTwice, "-"},
                    UsageCase{"UnknownEncoding", {"--source-encoding=koi9", "a"}, Kind::UnknownEncoding, "koi9"},
                    UsageCase{"EmptyEncoding", {"--source-encoding=", "a"}, Kind::UnknownEncoding, ""},
                    UsageCase{"EncodingMissing", {"a", "--source-encoding"}, Kind::MissingValue, "--source-encoding"},
                    UsageCase{"ShortPageForTwo", {"-o", "p", "a", "b"}, Kind::PageForSeveral, "p"},
                    UsageCase{"MissingPageDir", {"--page-dir", "/no/such/folder", "a"}, Kind::NoPageDir, "/no/such/folder"},
                    UsageCase{"PageDirThatIsAFile", {"--page-dir=/proc/version", "a"}, Kind::NoPageDir, "/proc/version"},
                    UsageCase{"PageAndPageDir", {"--page-dir=/", "-o", "p", "a"}, Kind::PageAndPageDir, "/"},
                    UsageCase{"PageDirWithoutValue", {"a", "--page-dir"}, Kind::MissingValue, "--page-dir"},
                    UsageCase{"FlagGivenAValue", {"--force=x", "a"}, Kind::ValueNotTaken, "--force"},
                    UsageCase{"QuietGivenAValue", {"--quiet=", "a"}, Kind::ValueNotTaken, "--quiet"},
                    UsageCase{"UnknownBundledLetter", {"-qx", "a"}, Kind::UnknownOption, "-x"},
                    UsageCase{"BundleValueMissing", {"a", "-qj"}, Kind::MissingValue, "-j"},
                    UsageCase{"BadJobsInABundle", {"-qj0", "a"}, Kind::BadJobs, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither command line names a source, which would be an error for a conversion; help and version
// return before that check.
TEST(ConvertOptions, HelpAndVersionNeedNoSource)
{
    EXPECT_EQ(parseConvertArguments({"--convert", "--help"}).kind, CommandKind::Help);
    // The unknown option comes after the help option and is not reached. In the opposite order it
    // would be reported as an error.
    EXPECT_EQ(parseConvertArguments({"-h", "--bogus"}).kind, CommandKind::Help);
    EXPECT_EQ(parseConvertArguments({"-qh"}).kind, CommandKind::Help);
    EXPECT_EQ(parseConvertArguments({"--convert", "--version"}).kind, CommandKind::Version);
}

}  // namespace
}  // namespace quire::cli

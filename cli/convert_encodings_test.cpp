// The same book in every encoding gives one and the same page through `quire-press
// --convert` too, and --source-encoding reads every source as it names.
#include "platform/source_decoding.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_compare.h"
#include "tests/support/convert_command.h"
#include "tests/support/encoded_corpus.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace quire::cli {
namespace {

using reliability::readFile;
using reliability::sameBytes;
using reliability::writeFile;
using test_support::CorpusSample;
using test_support::TempFolder;

// Each sample holds one text in two forms, utf8() and bytes(), so the expected page comes from the
// program's own run over the UTF-8 form and not from a stored page.
class EncodedBookCommand : public testing::TestWithParam<CorpusSample> {};

TEST_P(EncodedBookCommand, GivesTheUtf8BooksPage)
{
    const CorpusSample& sample = GetParam();
    TempFolder folder;
    writeFile(folder / "utf8.txt", sample.utf8());
    writeFile(folder / "book.txt", sample.bytes());

    // No --source-encoding here: the program has to find the encoding of book.txt from its bytes.
    // The two base names differ, so one run writes utf8.html and book.html side by side.
    const test_support::ConvertResult result = test_support::convert(folder.path(), {"--quiet", "utf8.txt", "book.txt"});

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(sameBytes(readFile(folder / "book.html"), readFile(folder / "utf8.html")));
}

INSTANTIATE_TEST_SUITE_P(Corpus, EncodedBookCommand, testing::ValuesIn(test_support::corpusSamples()),
                         [](const auto& info) { return test_support::corpusSampleName(info.param); });

// The option is a list because one setting can take one argument ("--name=value") or two
// ("--name", "value").
struct NamedCase {
    const char* name;
    QStringList option;
    const char* encoding;  ///< the source's encoding, as iconv names it
    bool sameAsUtf8;       ///< the page equals the UTF-8 book's
};

void PrintTo(const NamedCase& c, std::ostream* out) { *out << c.name; }

class NamedEncoding : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedEncoding, ReadsAsNamed)
{
    const NamedCase& c = GetParam();
    const std::string utf8 = test_support::corpusText(test_support::CorpusLength::OneLine);
    TempFolder folder;
    writeFile(folder / "utf8.txt", utf8);
    writeFile(folder / "book.txt", test_support::encoded(utf8, c.encoding));

    // The named encoding holds for every source of a run, so utf8.txt is converted by a run of its
    // own below, without the option.
    const test_support::ConvertResult result = test_support::convert(folder.path(), c.option + QStringList{"-q", "book.txt"});
    test_support::convert(folder.path(), {"-q", "utf8.txt"});

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // Comparing with sameAsUtf8 lets one test hold both outcomes: a wrong name must still end with
    // status 0, yet give a different page.
    EXPECT_EQ(sameBytes(readFile(folder / "book.html"), readFile(folder / "utf8.html")), c.sameAsUtf8);
}

// In Windows1251PassesUtf8Bytes both books start as the same UTF-8 text and only the option
// differs, so the differing page shows that the name given outranks what the bytes look like.
INSTANTIATE_TEST_SUITE_P(
    ConvertCommand, NamedEncoding,
    testing::Values(NamedCase{"Koi8r", {"--source-encoding=koi8-r"}, "KOI8-R", true},
                    NamedCase{"Cp866AsNextArgument", {"--source-encoding", "cp866"}, "IBM866", true},
                    NamedCase{"Utf16WithoutAMark", {"--source-encoding=UTF-16LE"}, "UTF-16LE", true},
                    NamedCase{"AutoIsTheDefault", {"--source-encoding=auto"}, "KOI8-R", true},
                    NamedCase{"Windows1251PassesUtf8Bytes", {"--source-encoding=windows-1251"}, "UTF-8", false},
                    NamedCase{"AWrongNameGivesAWrongPage", {"--source-encoding=ISO-8859-5"}, "KOI8-R", false}),
    [](const auto& info) { return std::string(info.param.name); });

/// A book whose first piece of decoded UTF-8 ends inside a letter: lines of ASCII up to one
/// byte before the piece's end, then Russian text.
std::string bookAcrossThePieceEdge()
{
    std::string text;
    while (text.size() + 81 < DecodedPieceBytes - 1) text += std::string(79, 'a') + "\r\n";
    text += std::string(DecodedPieceBytes - 1 - text.size(), 'a');
    return text + "Жук.\r\n" + test_support::corpusText(test_support::CorpusLength::FiveParagraphs);
}

// A letter across the edge of a decoded piece reaches the page, in every encoding, in a book
// converted alone (the first conversion its process makes) and in a batch of them all.
TEST(PieceEdgeCommand, KeepsTheLetterAloneAndInABatch)
{
    const std::string utf8 = bookAcrossThePieceEdge();
    TempFolder folder;
    writeFile(folder / "utf8.txt", utf8);
    test_support::convert(folder.path(), {"-q", "utf8.txt"});
    const std::string page = readFile(folder / "utf8.html");
    QStringList books;
    for (const test_support::CorpusEncoding& encoding : test_support::corpusEncodings()) {
        const std::string book = std::string(encoding.name) + ".txt";
        writeFile(folder / book, std::string(encoding.mark) + test_support::encoded(utf8, encoding.iconv));
        books << QString::fromStdString(book);
        test_support::convert(folder.path(), {"-q", books.back()});
        EXPECT_TRUE(sameBytes(readFile(folder / (encoding.name + std::string(".html"))), page)) << encoding.name << " alone";
    }
    const test_support::ConvertResult batch = test_support::convert(folder.path(), QStringList{"-q", "--force", "-j", "4"} + books);
    EXPECT_EQ(batch.exitCode, 0) << batch.errors;
    for (const test_support::CorpusEncoding& encoding : test_support::corpusEncodings())
        EXPECT_TRUE(sameBytes(readFile(folder / (encoding.name + std::string(".html"))), page)) << encoding.name << " in the batch";
}

// A UTF-8 book with stray bytes gets its page and a line that says how many; a book without
// them, in the same batch, gets none.
TEST(StrayBytesCommand, AreCountedOnTheBooksLine)
{
    const std::string utf8 = test_support::corpusText(test_support::CorpusLength::FiveParagraphs);
    TempFolder folder;
    writeFile(folder / "stray.txt", utf8 + "\r\n" + test_support::encoded("Итог.", "windows-1251"));
    writeFile(folder / "clean.txt", utf8);

    const test_support::ConvertResult result = test_support::convert(folder.path(), {"-q", "stray.txt", "clean.txt"});

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "quire-press: stray.txt: Байтов вне UTF-8, прочитанных как windows-1251: 4\n");
    EXPECT_NE(readFile(folder / "stray.html").find("\xC8\xF2\xEE\xE3."), std::string::npos);
}

// Told windows-1251, the program puts the source's bytes into the page exactly as they are.
TEST(NamedSourceEncodingBytes, Windows1251TakesUtf8BytesAsTheyAre)
{
    TempFolder folder;
    writeFile(folder / "book.txt", "Мороз");
    test_support::convert(folder.path(), {"--source-encoding=windows-1251", "book.txt"});
    // The five letters are ten bytes in UTF-8. Finding them unbroken right before the closing tags
    // shows that none was converted, dropped or escaped.
    EXPECT_NE(readFile(folder / "book.html").find("Мороз</font></p>"), std::string::npos);
}

struct VerboseCase {
    const char* name;
    QStringList options;
    const char* errors;  ///< all the run prints on standard error, one book after the other
};

void PrintTo(const VerboseCase& c, std::ostream* out) { *out << c.name; }

class VerboseReading : public testing::TestWithParam<VerboseCase> {};

// KOI8-R is found, "да" in windows-1251 is too short to be sure of, UTF-8 is UTF-8, and a
// named encoding is chosen; without --verbose none of it is printed.
TEST_P(VerboseReading, SaysPerBookWhatItWasReadAs)
{
    const std::string line = test_support::corpusText(test_support::CorpusLength::OneLine);
    TempFolder folder;
    writeFile(folder / "koi8.txt", test_support::encoded(line, "KOI8-R"));
    writeFile(folder / "short.txt", "\xE4\xE0");
    writeFile(folder / "utf8.txt", line);

    const test_support::ConvertResult result =
        test_support::convert(folder.path(), GetParam().options + QStringList{"-q", "-j1", "koi8.txt", "short.txt", "utf8.txt"});

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(
    ConvertCommand, VerboseReading,
    testing::Values(VerboseCase{"Detected", {"-v"},
                                "quire-press: koi8.txt: Encoding: KOI8-R (detected)\n"
                                "quire-press: short.txt: Encoding: windows-1251 (assumed)\n"
                                "quire-press: utf8.txt: Encoding: UTF-8 (detected)\n"},
                    VerboseCase{"Chosen", {"--verbose", "--source-encoding=koi8-u"},
                                "quire-press: koi8.txt: Encoding: KOI8-U (chosen)\n"
                                "quire-press: short.txt: Encoding: KOI8-U (chosen)\n"
                                "quire-press: utf8.txt: Encoding: KOI8-U (chosen)\n"},
                    VerboseCase{"Silent", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::cli

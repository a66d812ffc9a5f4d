// How sources in the six Cyrillic languages are read, on real text none of the detector's
// model was drawn from: windows-1251 never changes, at any length; the other code pages are
// found on every paragraph and book and on nearly every line; UTF-16 without a mark always.
#include "platform/source_decoding.h"

#include "tests/support/cyrillic_corpus.h"
#include "tests/support/encoded_corpus.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quire {
namespace {

using test_support::CyrillicCorpus;
using test_support::CyrillicLength;

constexpr const char* Languages[] = {"ru", "uk", "be", "bg", "sr", "mk"};

/// The text in the encoding; nothing when the encoding lacks one of its characters.
std::optional<std::string> heldIn(std::string_view utf8, const char* encoding)
{
    try {
        return test_support::encoded(std::string(utf8), encoding);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

/// The language's texts the encoding holds, one a line, again and again until the book is
/// longer than what the detectors look at (16 KiB, and 8,192 UTF-16 characters).
std::string bookIn(const char* language, const char* encoding)
{
    std::string once;
    for (const auto& text : CyrillicCorpus)
        if (std::string_view(text.language) == language && heldIn(text.utf8, encoding))
            once.append(text.utf8).append("\n");
    std::string book;
    while (book.size() < 64 * 1024) book += once;
    return book;
}

struct Sample {
    std::string utf8;
    CyrillicLength length;
};

/// Every text of the corpus, and each language's book as a paragraph of its own kind.
std::vector<Sample> samplesIn(const char* encoding)
{
    std::vector<Sample> samples;
    for (const auto& text : CyrillicCorpus)
        if (heldIn(text.utf8, encoding)) samples.push_back({std::string(text.utf8), text.length});
    for (const char* language : Languages) samples.push_back({bookIn(language, encoding), CyrillicLength::Paragraph});
    return samples;
}

/// Whether the automatic reading gives the page text the encoding's own reading gives.
bool readRight(const std::string& bytes, const char* encoding)
{
    return decodeSource(bytes, AutomaticEncoding).text == decodeSource(bytes, encoding).text;
}

TEST(CyrillicDetection, Windows1251NeverChangesAtAnyLength)
{
    for (const Sample& sample : samplesIn("windows-1251")) {
        const std::string bytes = test_support::encoded(sample.utf8, "windows-1251");
        const DecodedSource decoded = decodeSource(bytes, AutomaticEncoding);
        EXPECT_EQ(decoded.text, bytes) << sample.utf8.substr(0, 200);
        EXPECT_EQ(decoded.reading.encoding, "windows-1251") << sample.utf8.substr(0, 200);
    }
}

// What other code pages or UTF-8 took windows-1251 books for: quotes and Serbian letters
// where MacCyrillic keeps capitals, short Ukrainian and Belarusian words that are valid
// UTF-8, Bulgarian capitals, abbreviations and units that read as KOI8-R's small letters or
// as MacCyrillic, « » that CP866 has as letters.
TEST(CyrillicDetection, Windows1251ThatPassesForAnotherEncodingStays)
{
    for (const char* utf8 : {"„OFS_DELTA“", "Ні", "кіў", "Ні, дзякуй", "ПОДРАЖАВАНЕ", "Файл — «%s»",
                             "Виберіть «%s», щоб продовжити", "Ђорђе, џеп и њива", "Љубљана", "Ќе ја најдеш ѓердан",
                             "Не могу да пронађем „%s“: %s", "ЧПУ", "ОУНБ", "ЖТП", "ЮФ", "мкФ", "дНТФ"}) {
        const std::string bytes = test_support::encoded(utf8, "windows-1251");
        EXPECT_EQ(decodeSource(bytes, AutomaticEncoding).text, bytes) << utf8;
    }
}

struct CodePageBudget {
    const char* codePage;
    double lines;  ///< the least share of lines read right, in per cent
};

void PrintTo(const CodePageBudget& budget, std::ostream* out) { *out << budget.codePage; }

class OtherCodePage : public testing::TestWithParam<CodePageBudget> {};

TEST_P(OtherCodePage, ReadsParagraphsBooksAndMostLines)
{
    std::size_t lines = 0, linesRight = 0;
    for (const Sample& sample : samplesIn(GetParam().codePage)) {
        const std::string bytes = test_support::encoded(sample.utf8, GetParam().codePage);
        const bool right = readRight(bytes, GetParam().codePage);
        if (sample.length == CyrillicLength::Paragraph) {
            EXPECT_TRUE(right) << sample.utf8.substr(0, 200);
        }
        if (sample.length != CyrillicLength::Line) continue;
        ++lines;
        linesRight += right;
    }
    ASSERT_GT(lines, 100u);
    EXPECT_GE(100.0 * static_cast<double>(linesRight) / static_cast<double>(lines), GetParam().lines)
        << linesRight << " of " << lines;
}

// MacCyrillic shares windows-1251's small letters: a line whose only capital starts it reads
// as text in both, and such a line stays windows-1251 (README, "Reading a source").
INSTANTIATE_TEST_SUITE_P(Cyrillic, OtherCodePage,
                         testing::Values(CodePageBudget{"KOI8-R", 97}, CodePageBudget{"KOI8-U", 97},
                                         CodePageBudget{"IBM866", 97}, CodePageBudget{"ISO-8859-5", 97},
                                         CodePageBudget{"MacCyrillic", 60}),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.codePage; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST(CyrillicDetection, Utf16WithoutAMarkIsReadAtEveryLength)
{
    for (const char* encoding : {"UTF-16LE", "UTF-16BE"})
        for (const Sample& sample : samplesIn(encoding)) {
            const std::string bytes = test_support::encoded(sample.utf8, encoding);
            const DecodedSource decoded = decodeSource(bytes, AutomaticEncoding);
            EXPECT_EQ(decoded.reading, (SourceReading{encoding, EncodingOrigin::Detected})) << sample.utf8.substr(0, 200);
            EXPECT_EQ(decoded.text, decodeSource(bytes, encoding).text) << sample.utf8.substr(0, 200);
        }
}

}  // namespace
}  // namespace quire

// How a source's bytes are read: byte-order marks, a named encoding, the detector's word
// and what is left as windows-1251.
#include "platform/source_decoding.h"

#include "tests/support/encoded_corpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string>

namespace quire {
namespace {

using namespace std::string_literals;

// Spelled as bytes because a literal "Мороз" in this file is UTF-8, ten bytes where windows-1251
// has five. It must stand above DecodingCases, which copies it: objects at namespace scope are
// initialised in the order they are written.
const std::string Moroz = "\xCC\xEE\xF0\xEE\xE7";  // "Мороз" in windows-1251

struct DecodingCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // A literal with a zero byte in it needs the s suffix; without it the string would end before
    // that byte.
    std::string bytes;
    std::string encoding;  ///< what the user named; "auto" for none
    std::string text;      ///< the windows-1251 text
    // Compared whole, so a row that leaves strayBytes out expects 0. A listed encoding comes back
    // in its listed spelling: "koi8-r" is reported as "KOI8-R".
    SourceReading reading;
};

// GoogleTest finds this overload through the type's namespace and prints the name in its messages
// in place of the raw bytes.
void PrintTo(const DecodingCase& c, std::ostream* out) { *out << c.name; }

class SourceDecoding : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(SourceDecoding, Reads)
{
    const DecodedSource decoded = decodeSource(GetParam().bytes, GetParam().encoding);
    EXPECT_EQ(decoded.text, GetParam().text);
    EXPECT_EQ(decoded.reading, GetParam().reading);
}

const SourceReading Utf8Detected{"UTF-8", EncodingOrigin::Detected};

// The bytes CD B3 are also valid UTF-8, (0x0D << 6) + 0x33 = 883: without a mark they stay a
// windows-1251 word, after a UTF-8 mark they become "&#883;". The surrogates D83D DE00 give
// 0x10000 + (0x3D << 10) + 0x200 = 128512. A lone surrogate or an odd last byte costs one
// "&#65533;" and its neighbours survive. In UTF-32 without a mark the pair 00 00 rules out UTF-16,
// and with every byte below 0x80 the text passes as UTF-8.
const DecodingCase DecodingCases[] = {
    {"Utf8MarkDropped", "\xEF\xBB\xBFМороз", "auto", Moroz, Utf8Detected},
    {"Utf16LeMark", "\xFF\xFE\x1C\x04\x3E\x04\x40\x04\x3E\x04\x37\x04"s, "auto", Moroz, {"UTF-16LE", EncodingOrigin::Detected}},
    {"Utf16BeMark", "\xFE\xFF\x04\x1C\x04\x3E\x04\x40\x04\x3E\x04\x37"s, "auto", Moroz, {"UTF-16BE", EncodingOrigin::Detected}},
    {"Utf32LeMark", "\xFF\xFE\0\0\x1C\x04\0\0\x3E\x04\0\0"s, "auto", "\xCC\xEE", {"UTF-32LE", EncodingOrigin::Detected}},
    {"Utf32BeMark", "\0\0\xFE\xFF\0\0\x04\x1C\0\0\x04\x3E"s, "auto", "\xCC\xEE", {"UTF-32BE", EncodingOrigin::Detected}},
    {"Utf16MarkAlone", "\xFF\xFE", "auto", "", {"UTF-16LE", EncodingOrigin::Detected}},
    {"Utf16BeyondTheBasicPlane", "\xFF\xFE\x3D\xD8\x00\xDE"s, "auto", "&#128512;", {"UTF-16LE", EncodingOrigin::Detected}},
    {"Utf16LoneSurrogate", "\xFF\xFE\x00\xD8\x41\x00"s, "auto", "&#65533;A", {"UTF-16LE", EncodingOrigin::Detected}},
    {"Utf16OddLastByte", "\xFF\xFE\x41\x00\x42"s, "auto", "A&#65533;", {"UTF-16LE", EncodingOrigin::Detected}},
    {"Utf32PastTheLastCharacter", "\xFF\xFE\0\0\0\0\x11\0"s, "auto", "&#65533;", {"UTF-32LE", EncodingOrigin::Detected}},
    {"Utf16LeWithoutMark", "\x1C\x04\x3E\x04\x40\x04\x3E\x04\x37\x04"s, "auto", Moroz, {"UTF-16LE", EncodingOrigin::Detected}},
    {"Utf16BeWithoutMark", "\x04\x1C\x04\x3E\x04\x40\x04\x3E\x04\x37"s, "auto", Moroz, {"UTF-16BE", EncodingOrigin::Detected}},
    {"Utf16WithoutMarkOneLetter", "\x32\x04"s, "auto", "\xE2", {"UTF-16LE", EncodingOrigin::Detected}},
    {"Utf16WithoutMarkBothHalvesOfYe", "\x04\x04\x32\x04\x30\x04"s, "auto", "\xAA\xE2\xE0", {"UTF-16LE", EncodingOrigin::Detected}},
    {"Utf16WithoutMarkQuotes", "\x20\x1E\x04\x14\x20\x1C"s, "auto", "\x84\xC4\x93", {"UTF-16BE", EncodingOrigin::Detected}},
    {"Utf16AsciiWithoutMark", "O\0n\0e\0.\0\r\0\n\0"s, "auto", "One.\r\n", {"UTF-16LE", EncodingOrigin::Detected}},
    {"Utf16WithoutMarkOddLastByte", "\0A\0B\0"s, "auto", "AB&#65533;", {"UTF-16BE", EncodingOrigin::Detected}},
    {"Utf32WithoutMarkIsNoUtf16", "\x1C\x04\0\0\x3E\x04\0\0"s, "auto", "\x1C\x04\0\0>\x04\0\0"s, {"UTF-8", EncodingOrigin::Detected}},
    {"Windows1251WordValidAsUtf8", "\xCD\xB3", "auto", "\xCD\xB3", {"windows-1251", EncodingOrigin::Detected}},
    {"Windows1251WordsValidAsUtf8", "\xCD\xB3, \xEA\xB3\xA2.", "auto", "\xCD\xB3, \xEA\xB3\xA2.", {"windows-1251", EncodingOrigin::Detected}},
    {"Utf8GreekStaysUtf8", "Καλημέρα", "auto", "&#922;&#945;&#955;&#951;&#956;&#941;&#961;&#945;", Utf8Detected},
    {"Utf8ChineseStaysUtf8", "中文", "auto", "&#20013;&#25991;", Utf8Detected},
    {"Utf8LatinStaysUtf8", "Müller, naïve", "auto", "M&#252;ller, na&#239;ve", Utf8Detected},
    {"Utf8MarkKeepsUtf8", "\xEF\xBB\xBF\xCD\xB3"s, "auto", "&#883;", Utf8Detected},
    {"PureAsciiIsUtf8", "One.\r\nTwo.", "auto", "One.\r\nTwo.", Utf8Detected},
    {"ShortWindows1251IsAssumed", "\xE4\xE0", "auto", "\xE4\xE0", {"windows-1251", EncodingOrigin::Assumed}},
    {"NamedKoi8r", "\xED\xCF\xD2\xCF\xDA", "koi8-r", Moroz, {"KOI8-R", EncodingOrigin::Chosen}},
    {"NamedCp866", "\x8C\xAE\xE0\xAE\xA7", "cp866", Moroz, {"cp866", EncodingOrigin::Chosen}},
    {"NamedWindows1251PassesUtf8Bytes", "Мороз", "windows-1251", "Мороз", {"windows-1251", EncodingOrigin::Chosen}},
    {"NamedCp1251IsWindows1251", "\xEF\xBB\xBF\xFF", "CP1251", "\xEF\xBB\xBF\xFF", {"windows-1251", EncodingOrigin::Chosen}},
    {"NamedUtf8ReplacesInvalidBytes", "Мо\xFFроз", "utf-8", "\xCC\xEE&#65533;\xF0\xEE\xE7", {"UTF-8", EncodingOrigin::Chosen}},
    {"NamedUtf16DropsItsOwnMark", "\xFF\xFE\x41\x00"s, "UTF-16LE", "A", {"UTF-16LE", EncodingOrigin::Chosen}},
    {"NamedUtf16KeepsAnotherMark", "\xEF\xBB\xBF\x00"s, "UTF-16BE", "&#61371;&#48896;", {"UTF-16BE", EncodingOrigin::Chosen}},
    {"NamedCodePageWithoutAByte", "a\x98z", "windows-1252", "a&#732;z", {"windows-1252", EncodingOrigin::Chosen}},
    {"NamedCodePageLackingAByte", "a\x81z", "windows-1252", "a&#65533;z", {"windows-1252", EncodingOrigin::Chosen}},
};

INSTANTIATE_TEST_SUITE_P(Sources, SourceDecoding, ::testing::ValuesIn(DecodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SourceEncodingNamesTest, AutoAndIconvsNamesAreKnownOthersAreNot)
{
    for (std::string_view name : ListedEncodings) EXPECT_TRUE(isKnownEncoding(name)) << name;
    // Encoding names pass in lower case too, while "auto" counts only as spelt here: "Auto" is
    // refused below.
    for (std::string_view name : {"auto", "koi8-r", "cp866", "CP1251", "latin1"}) EXPECT_TRUE(isKnownEncoding(name)) << name;
    for (std::string_view name : {"", "Auto", "no-such-encoding", "utf-9"}) EXPECT_FALSE(isKnownEncoding(name)) << name;
}

/// A character and what it becomes on the page.
struct EdgeCharacter {
    const char* utf8;
    // One windows-1251 byte where the code page has the character, otherwise its decimal
    // reference: U+2500 is 9472.
    const char* page;
};

// Two, three and four bytes of UTF-8; one the code page lacks.
const EdgeCharacter EdgeCharacters[] = {{"Ж", "\xC6"}, {"№", "\xB9"}, {"─", "&#9472;"}, {"😀", "&#128512;"}};

class PieceEdge : public ::testing::TestWithParam<std::string_view> {};

// Wherever the end of a decoded piece falls, before, inside or after a character, that
// character comes through whole, in every encoding the window lists.
TEST_P(PieceEdge, CharacterAcrossItComesWhole)
{
    // The helper is handed a C string, and a string_view promises no terminating zero, so the name
    // is copied.
    const std::string encoding(GetParam());
    for (const EdgeCharacter& c : EdgeCharacters) {
        // Trying the character alone is enough, since the filler and the "b" are ASCII. An
        // encoding that lacks it makes the helper throw, and the character is passed over without
        // a failure.
        try {
            test_support::encoded(c.utf8, encoding.c_str());
        } catch (const std::invalid_argument&) {
            continue;  // not in this encoding
        }
        // The edge is counted in UTF-8 bytes whatever the source's encoding, because the pieces
        // are the UTF-8 that iconv writes. For "№", three bytes long, before runs from 0 to 3: at
        // 0 the filler fills the piece and the character opens the next, at 1 and 2 it straddles
        // the edge, at 3 it ends exactly on it.
        for (std::size_t before = 0; before <= std::strlen(c.utf8); ++before) {
            SCOPED_TRACE(std::string(c.utf8) + ", bytes before the edge: " + std::to_string(before));
            // The subtraction cannot wrap: before is at most 4, and a piece has at least 4 bytes.
            const std::string filler(DecodedPieceBytes - before, 'a');
            const DecodedSource decoded = decodeSource(test_support::encoded(filler + c.utf8 + "b", encoding.c_str()), encoding);
            // A plain comparison keeps a failure from printing two texts of 64 KB; the message
            // starts at the last two filler letters instead.
            EXPECT_TRUE(decoded.text == filler + c.page + "b") << "ends in " << decoded.text.substr(filler.size() - 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Listed, PieceEdge, ::testing::ValuesIn(ListedEncodings), [](const auto& info) {
    std::string name;
    // GoogleTest takes no hyphen in a test name, so "UTF-16LE" becomes "UTF16LE".
    for (char c : info.param)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

// Each 8-bit code page of a whole page of real text is found, and a book in windows-1251
// keeps its buffer and every byte.
TEST(SourceDetectionTest, FindsEachRussianCodePageOfAPageOfText)
{
    // A long text gives the detector enough to be sure; the two bytes of ShortWindows1251IsAssumed
    // above do not.
    const std::string utf8 = test_support::corpusText(test_support::CorpusLength::Whole);
    for (const char* codePage : {"windows-1251", "KOI8-R", "IBM866", "ISO-8859-5", "MacCyrillic"}) {
        const DecodedSource decoded = decodeSource(test_support::encoded(utf8, codePage), AutomaticEncoding);
        // For windows-1251 the origin is what shows detection: the text would be the same had the
        // encoding only been assumed.
        EXPECT_EQ(decoded.reading, (SourceReading{codePage, EncodingOrigin::Detected}));
        EXPECT_EQ(decoded.text, test_support::encoded(utf8, "windows-1251")) << codePage;
    }
}

// A windows-1251 text with its capitals where MacCyrillic keeps punctuation is no
// MacCyrillic: it stays as it is.
TEST(SourceDetectionTest, WhatTheDetectorMistakesStaysWindows1251)
{
    const std::string bytes = test_support::encoded("Цена: 5 < 7 & 9 > 8.\r\nСлово <b>жирное</b> в строке.", "CP1251");
    const DecodedSource decoded = decodeSource(bytes, AutomaticEncoding);
    EXPECT_EQ(decoded.text, bytes);
    EXPECT_EQ(decoded.reading, (SourceReading{"windows-1251", EncodingOrigin::Assumed}));
}

/// UTF-8 text in windows-1251.
std::string inCp1251(const std::string& utf8) { return test_support::encoded(utf8, "windows-1251"); }

struct StrayCase {
    const char* name;
    std::string bytes;
    std::string text;        ///< the windows-1251 text
    std::size_t strayBytes;  ///< 0: not read as UTF-8 with stray bytes
};

void PrintTo(const StrayCase& c, std::ostream* out) { *out << c.name; }

class StrayBytes : public ::testing::TestWithParam<StrayCase> {};

TEST_P(StrayBytes, AreReadAsWindows1251InAUtf8Book)
{
    const DecodedSource decoded = decodeSource(GetParam().bytes, AutomaticEncoding);
    EXPECT_TRUE(decoded.text == GetParam().text);
    EXPECT_EQ(decoded.reading.strayBytes, GetParam().strayBytes);
    // For a row with 0 the encoding and its origin are left open; its text and the zero count are
    // all that is checked.
    if (GetParam().strayBytes != 0) {
        EXPECT_EQ(decoded.reading, (SourceReading{"UTF-8", EncodingOrigin::Detected, GetParam().strayBytes}));
    }
}

// These three texts must stay above StrayCases, which is built from them as the program starts.
const std::string Book = test_support::corpusText(test_support::CorpusLength::Whole);
const std::string Line = test_support::corpusText(test_support::CorpusLength::OneLine);
// Cut at a space, which is never a byte of a longer UTF-8 sequence, so both parts hold whole
// characters and can be converted separately.
const std::string Half = Book.substr(0, Book.find(' ', Book.size() / 2));

// OneLetter has 20 two-byte letters to one stray byte, above the 8 needed; TooFewSequences has 5
// and is not read as UTF-8. LineAppended counts the lead bytes of the UTF-8 line, one for each
// character that becomes a single stray byte in windows-1251. In CutSequence the D0 stands before
// a space, so it begins no valid sequence and is kept as a letter.
const StrayCase StrayCases[] = {
    {"OneLetter", "Книга\xFF первая.\r\nТом второй."s, inCp1251("Книга") + "\xFF" + inCp1251(" первая.\r\nТом второй."), 1},
    {"LineAppended", Book + "\r\n" + inCp1251(Line), inCp1251(Book + "\r\n" + Line),
     static_cast<std::size_t>(std::count_if(Line.begin(), Line.end(), [](char c) { return (c & 0xC0) == 0xC0; }))},
    {"CutSequence", Half + "\xD0" + Book.substr(Half.size()), inCp1251(Half) + "\xD0" + inCp1251(Book.substr(Half.size())), 1},
    {"MarkAndReferences", "\xEF\xBB\xBF\xB8 Ёлка, ёж и щётка: 😀"s, "\xB8 \xA8\xEB\xEA\xE0, \xB8\xE6 \xE8 \xF9\xB8\xF2\xEA\xE0: &#128512;", 1},
    {"TooFewSequences", "Мо\xFFроз", "Мо\xFFроз", 0},
    {"Utf8LineIn1251Book", inCp1251(Book) + "\r\n" + Line, inCp1251(Book) + "\r\n" + Line, 0},
};

INSTANTIATE_TEST_SUITE_P(Books, StrayBytes, ::testing::ValuesIn(StrayCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire

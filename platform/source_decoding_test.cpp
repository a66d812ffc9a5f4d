// How a source's bytes are read: byte-order marks, a named encoding, the detector's word
// and what is left as windows-1251.
#include "platform/source_decoding.h"

#include "tests/support/encoded_corpus.h"

#include <gtest/gtest.h>

#include <string>

namespace quire {
namespace {

using namespace std::string_literals;

const std::string Moroz = "\xCC\xEE\xF0\xEE\xE7";  // "Мороз" in windows-1251

struct DecodingCase {
    const char* name;
    std::string bytes;
    std::string encoding;  ///< what the user named; "auto" for none
    std::string text;      ///< the windows-1251 text
    SourceReading reading;
};

void PrintTo(const DecodingCase& c, std::ostream* out) { *out << c.name; }

class SourceDecoding : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(SourceDecoding, Reads)
{
    const DecodedSource decoded = decodeSource(GetParam().bytes, GetParam().encoding);
    EXPECT_EQ(decoded.text, GetParam().text);
    EXPECT_EQ(decoded.reading, GetParam().reading);
}

const SourceReading Utf8Detected{"UTF-8", EncodingOrigin::Detected};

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
    for (std::string_view name : {"auto", "koi8-r", "cp866", "CP1251", "latin1"}) EXPECT_TRUE(isKnownEncoding(name)) << name;
    for (std::string_view name : {"", "Auto", "no-such-encoding", "utf-9"}) EXPECT_FALSE(isKnownEncoding(name)) << name;
}

// Each 8-bit code page of a whole page of real text is found, and a book in windows-1251
// keeps its buffer and every byte.
TEST(SourceDetectionTest, FindsEachRussianCodePageOfAPageOfText)
{
    const std::string utf8 = test_support::corpusText(test_support::CorpusLength::Whole);
    for (const char* codePage : {"windows-1251", "KOI8-R", "IBM866", "ISO-8859-5", "MacCyrillic"}) {
        const DecodedSource decoded = decodeSource(test_support::encoded(utf8, codePage), AutomaticEncoding);
        EXPECT_EQ(decoded.reading, (SourceReading{codePage, EncodingOrigin::Detected}));
        EXPECT_EQ(decoded.text, test_support::encoded(utf8, "windows-1251")) << codePage;
    }
}

// A UTF-8 book with a stray byte is no 8-bit text, and a windows-1251 text with its capitals
// where MacCyrillic keeps punctuation is no MacCyrillic: both stay as they are.
TEST(SourceDetectionTest, WhatTheDetectorMistakesStaysWindows1251)
{
    for (const std::string& bytes : {"Книга\xFF первая.\r\nТом второй."s,
                                    test_support::encoded("Цена: 5 < 7 & 9 > 8.\r\nСлово <b>жирное</b> в строке.", "CP1251")}) {
        const DecodedSource decoded = decodeSource(bytes, AutomaticEncoding);
        EXPECT_EQ(decoded.text, bytes);
        EXPECT_EQ(decoded.reading, (SourceReading{"windows-1251", EncodingOrigin::Assumed}));
    }
}

}  // namespace
}  // namespace quire

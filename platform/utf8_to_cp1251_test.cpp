// The one conversion from UTF-8 into windows-1251: the characters glibc's iconv treats in
// its own ways, invalid bytes, the fast paths for ASCII and for the letters А–я at every
// offset, and the conversion of a text into its own place, which must leave a text that is
// not UTF-8 as it was.
#include "platform/utf8_to_cp1251.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quire {
namespace {

std::string converted(std::string_view utf8, InvalidUtf8 invalid = InvalidUtf8::Replace)
{
    Utf8ToCp1251 conversion(utf8.size());
    conversion.append(utf8, invalid);
    return std::string(conversion.text());
}

struct CharacterCase {
    const char* name;
    std::string utf8;
    std::string cp1251;
};

void PrintTo(const CharacterCase& c, std::ostream* out) { *out << c.name; }

class SpecialCharacter : public ::testing::TestWithParam<CharacterCase> {};

// Each stands between two letters, so that a character dropped or merged shows.
TEST_P(SpecialCharacter, ByteOrReference)
{
    EXPECT_EQ(converted("а" + GetParam().utf8 + "б"), "\xE0" + GetParam().cp1251 + "\xE1");
}

const CharacterCase SpecialCharacters[] = {
    {"SoftHyphen", "\u00AD", "\xAD"},
    {"NoBreakSpace", "\u00A0", "\xA0"},
    {"TradeMarkTheTablesLast", "\u2122", "\x99"},
    {"PastTheTablesLast", "\u2123", "&#8483;"},
    {"Euro", "\u20AC", "\x88"},
    {"ZeroWidthJoiner", "\u200D", "&#8205;"},
    {"ZeroWidthNonJoiner", "\u200C", "&#8204;"},
    {"ByteOrderMarkInsideTheText", "\uFEFF", "&#65279;"},
    {"VariationSelector16", "\uFE0F", "&#65039;"},
    {"VariationSelector1", "\uFE00", "&#65024;"},
    {"VariationSelector17", "\U000E0100", "&#917760;"},
    {"TagCharacterFirst", "\U000E0000", "&#917504;"},
    {"TagLatinSmallA", "\U000E0061", "&#917601;"},
    {"CancelTag", "\U000E007F", "&#917631;"},
    {"FlagOfScotland", "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
     "&#127988;&#917607;&#917602;&#917619;&#917603;&#917620;&#917631;"},
    {"EmojiWithJoinerAndSelector", "\u2764\uFE0F\u200D\U0001F525", "&#10084;&#65039;&#8205;&#128293;"},
    {"UndefinedInTheCodePage", "\u0098", "&#152;"},
    {"LastCodePoint", "\U0010FFFF", "&#1114111;"},
    {"Nul", std::string("\0", 1), std::string("\0", 1)},
};

INSTANTIATE_TEST_SUITE_P(Characters, SpecialCharacter, ::testing::ValuesIn(SpecialCharacters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8ToCp1251Test, AnInvalidSequenceStopsOrBecomesTheReplacementCharacter)
{
    for (const char* invalid : {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xD0", "\x80"}) {
        Utf8ToCp1251 stopped(8);
        EXPECT_FALSE(stopped.append("Ж" + std::string(invalid) + "Ж", InvalidUtf8::Stop));
        EXPECT_EQ(stopped.text(), "\xC6");
        EXPECT_TRUE(converted("Ж" + std::string(invalid)).starts_with("\xC6&#65533;")) << invalid;
    }
    EXPECT_EQ(converted("a\xE2\x82"), "a&#65533;&#65533;");
}

// The ASCII fast path takes blocks of 16 bytes (8 without SSE2), and letters go by blocks of
// 16 or 64: a letter at any offset inside or after a block, and a run that ends right at
// the end, must come out in place.
TEST(Utf8ToCp1251Test, AsciiRunsAroundALetterAtEveryOffset)
{
    for (std::size_t before = 0; before <= 70; ++before) {
        for (std::size_t after : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65}) {
            const std::string utf8 = std::string(before, 'x') + "Ё😀" + std::string(after, 'y');
            EXPECT_EQ(converted(utf8), std::string(before, 'x') + "\xA8&#128512;" + std::string(after, 'y'))
                << before << " " << after;
        }
    }
}

TEST(Utf8ToCp1251Test, RoomGrowsForReferencesLongerThanTheText)
{
    std::string utf8, expected;
    for (int i = 0; i < 5000; ++i) utf8 += "\U0010FFFF", expected += "&#1114111;";
    Utf8ToCp1251 conversion(0);
    EXPECT_TRUE(conversion.append(utf8, InvalidUtf8::Stop));
    EXPECT_TRUE(conversion.append("я", InvalidUtf8::Stop));
    EXPECT_EQ(conversion.text(), expected + "\xFF");
}


// Pieces whose conversions do not depend on their neighbours; the letters stand at both
// ends of the two ranges the letter blocks take (D0 90–BF, D1 80–8F) and just outside them.
struct Piece {
    std::string utf8;
    std::string cp1251;
    bool valid = true;
};

const std::vector<Piece> Pieces = {
    {"a", "a"},         {" ", " "},         {"\n", "\n"},          {"А", "\xC0"},      {"п", "\xEF"},
    {"р", "\xF0"},      {"я", "\xFF"},      {"Ё", "\xA8"},          {"ё", "\xB8"},      {"Џ", "\x8F"},
    {"ѓ", "\x83"},      {"Ѐ", "&#1024;"},   {"ѐ", "&#1104;"},       {"«", "\xAB"},      {"—", "\x97"},
    {"€", "\x88"},      {"😀", "&#128512;"}, {"\xFF", "&#65533;", false}, {"\x80", "&#65533;", false},
    {"\xD0!", "&#65533;!", false},
};

/// Texts of random pieces, mostly letters and spaces as in a book, with what each becomes.
struct RandomText {
    std::string utf8;
    std::string cp1251;         ///< with every invalid byte replaced
    std::string cp1251ToStop;   ///< up to the first invalid piece
    bool valid = true;
    std::string cp1251WithStrayBytes;  ///< with every invalid byte as it is
    std::size_t strayBytes = 0;        ///< the invalid bytes (each invalid piece has one)
};

std::vector<RandomText> randomTexts()
{
    std::mt19937 random(20261220);
    std::vector<RandomText> texts;
    for (int t = 0; t < 3000; ++t) {
        RandomText text;
        const int pieces = static_cast<int>(random() % 120);
        const bool withRarities = t % 3 == 0;
        for (int i = 0; i < pieces; ++i) {
            const std::size_t common = 7;  // a, space, newline and the four letters
            const Piece& piece = Pieces[withRarities ? random() % Pieces.size() : random() % common];
            text.utf8 += piece.utf8;
            text.cp1251 += piece.cp1251;
            if (text.valid && !piece.valid) text.valid = false;
            if (text.valid) text.cp1251ToStop += piece.cp1251;
            text.cp1251WithStrayBytes += piece.valid ? piece.cp1251 : piece.utf8;
            text.strayBytes += piece.valid ? 0 : 1;
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// Each way of converting a block that this processor has, the widest last, so that a fault
// of a narrow way shows on a machine that would take a wide one.
TEST(Utf8ToCp1251Test, RandomTextsOutOfPlaceAndInPlace)
{
    const std::vector<RandomText> texts = randomTexts();
    for (const LetterBlocks way : {LetterBlocks::None, LetterBlocks::Shuffle16, LetterBlocks::Compress64}) {
        if (way > widestLetterBlocks()) break;
        SCOPED_TRACE(static_cast<int>(way));
        for (const RandomText& text : texts) {
            Utf8ToCp1251 conversion(text.utf8.size(), way);
            conversion.append(text.utf8, InvalidUtf8::Replace);
            EXPECT_EQ(conversion.text(), text.cp1251) << text.utf8;
            Utf8ToCp1251 stopped(text.utf8.size(), way);
            EXPECT_EQ(stopped.append(text.utf8, InvalidUtf8::Stop), text.valid) << text.utf8;
            EXPECT_EQ(stopped.text(), text.cp1251ToStop) << text.utf8;

            std::string replaced = text.utf8;
            EXPECT_TRUE(convertUtf8InPlace(replaced, 0, InvalidUtf8::Replace, way));
            EXPECT_EQ(replaced, text.cp1251) << text.utf8;
            std::string inPlace = text.utf8;
            EXPECT_EQ(convertUtf8InPlace(inPlace, 0, InvalidUtf8::Stop, way), text.valid) << text.utf8;
            EXPECT_EQ(inPlace, text.valid ? text.cp1251 : text.utf8) << text.utf8;
        }
    }
}

// Stray bytes are taken as they are and counted, in each way, before and after references
// and among blocks of letters.
TEST(Utf8ToCp1251Test, RandomTextsWithStrayBytesInPlace)
{
    const std::vector<RandomText> texts = randomTexts();
    for (const LetterBlocks way : {LetterBlocks::None, LetterBlocks::Shuffle16, LetterBlocks::Compress64}) {
        if (way > widestLetterBlocks()) break;
        SCOPED_TRACE(static_cast<int>(way));
        for (const RandomText& text : texts) {
            std::string converted = text.utf8;
            EXPECT_EQ(convertUtf8WithStrayBytesInPlace(converted, 0, way), text.strayBytes) << text.utf8;
            EXPECT_EQ(converted, text.cp1251WithStrayBytes) << text.utf8;
        }
    }
}

// What is skipped goes, and comes back when the text is not UTF-8; an invalid byte far
// behind the last reference still finds the text it stopped in whole.
TEST(Utf8ToCp1251Test, InPlaceDropsWhatItSkipsOrPutsAllBack)
{
    const std::string mark = "\xEF\xBB\xBF";
    std::string text = mark + "Привет, мир";
    EXPECT_TRUE(convertUtf8InPlace(text, mark.size(), InvalidUtf8::Stop));
    EXPECT_EQ(text, "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0");

    std::string letters;
    for (int i = 0; i < 40; ++i) letters += "съешь же ещё этих мягких французских булок";
    for (const std::string& notUtf8 : {mark + letters + "\xFF", mark + letters + "😀" + letters + "\xC0", mark + "\xCF\xF0"}) {
        std::string kept = notUtf8;
        EXPECT_FALSE(convertUtf8InPlace(kept, mark.size(), InvalidUtf8::Stop));
        EXPECT_EQ(kept, notUtf8);
    }
}

}  // namespace
}  // namespace quire

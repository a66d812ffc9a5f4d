// The one conversion from UTF-8 into windows-1251: the characters glibc's iconv treats in
// its own ways, invalid bytes, and the fast path for ASCII at every offset.
#include "platform/utf8_to_cp1251.h"

#include <gtest/gtest.h>

#include <string>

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

// The ASCII fast path takes blocks of 16 or 32 bytes: a letter at any offset inside or
// after a block, and a run that ends right at the end, must come out in place.
TEST(Utf8ToCp1251Test, AsciiRunsAroundALetterAtEveryOffset)
{
    for (std::size_t before = 0; before <= 70; ++before) {
        for (std::size_t after : {0, 1, 15, 16, 17, 31, 32, 33}) {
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

}  // namespace
}  // namespace quire

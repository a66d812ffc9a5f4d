// What of a book a browser would hide when the book is taken as markup, and the book as
// plain text: the rules a browser reads "<" and "&" by, the references the decoding wrote,
// and text cut anywhere.
#include "core/book_markup.h"

#include <gtest/gtest.h>

#include <string>

namespace quire {
namespace {

constexpr std::size_t None = std::string_view::npos;

struct HiddenCase {
    const char* name;
    std::string text;
    bool decoderReferences;
    std::size_t hidden;  ///< where the first hidden text begins
};

void PrintTo(const HiddenCase& c, std::ostream* out) { *out << c.name; }

class HiddenTextTest : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenTextTest, Finds)
{
    EXPECT_EQ(firstHiddenText({GetParam().text, GetParam().decoderReferences}), GetParam().hidden);
}

const HiddenCase HiddenCases[] = {
    {"PlainProse", "Жили-были дед да баба.", false, None},
    {"AddressInBrackets", "Team <deity@lists.debian.org>", false, 5},
    {"EndTag", "x</p>", false, 1},
    {"Comment", "<!-- note -->", false, 0},
    {"Instruction", "<?xml?>", false, 0},
    {"EmptyBrackets", "<>", false, None},
    {"Comparison", "a < b, 1<2, <<", false, None},
    {"BeforeARussianLetter", "<\xC1\xF3\xEA\xE2\xE0>", false, None},  // "<Буква>"
    {"BeforeAGuillemet", "<\x8B...>>", false, None},                // "<‹...>>"
    {"AtTheEnd", "the end <", false, None},
    {"AtALineEnd", "one <\r\nb>", false, None},
    {"AmpersandAlone", "AT&T, R & D, &", false, None},
    {"NamedReference", "&copy; 1999", false, 0},
    {"DecimalReference", "x&#65;", false, 1},
    {"HexReference", "x&#x41; &#X41;", false, 1},
    {"NamesThatNeedNoSemicolon", "x &copy 1999", false, 2},
    {"NameThatNeedsNoSemicolonBeginsAWord", "&notin", false, 0},
    {"NumberWithoutSemicolon", "&#65 &#x41", false, 0},
    {"UnknownNamesWithoutSemicolon", "&foo, &T. &Amp &nbs", false, None},
    {"NoName", "&; &#; &#x; &#xG; &1a; & amp; &", false, None},
    {"LongestName", "&" + std::string(31, 'a') + ";", false, 0},
    {"NameTooLong", "&" + std::string(33, 'a') + ";", false, None},
    {"TooManyDigits", "&#123456789;", false, 0},
    {"TagBeforeReference", "<i>&amp;", false, 0},
    {"ReferenceBeforeTag", "&amp;<i>", false, 0},
    {"ReferenceOfTheDecoding", "caf&#233; na&#239;ve &#65533;", true, None},
    {"SameReferenceInAWindows1251Book", "caf&#233;", false, 3},
    // The decoding writes a letter of the code page as its byte, and decimal without zeros.
    {"ReferenceToALetterOfTheCodePage", "&#1072;", true, 0},
    {"AsciiReferenceInADecodedBook", "&#65;", true, 0},
    {"ReferenceWithALeadingZero", "&#0233;", true, 0},
    {"HexReferenceInADecodedBook", "&#xE9;", true, 0},
    {"NoCharacter", "&#55296; &#1114112;", true, 0},
    {"NumberOfTheDecodingWithoutSemicolon", "&#233", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, HiddenTextTest, ::testing::ValuesIn(HiddenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Past every block a search may go by: the find lies at any offset of a longer text.
TEST(HiddenText, IsFoundAtEveryOffset)
{
    for (const std::string mark : {"<b>", "&lt;"})
        for (std::size_t offset = 0; offset < 200; ++offset) {
            std::string text(260, '.');
            text[offset / 2] = '<';  // a "<" that hides nothing, before the find
            text.replace(offset + 1, mark.size(), mark);
            ASSERT_EQ(firstHiddenText({text, false}), offset + 1) << mark << " at " << offset;
        }
}

// The run searches a block at a time as its build goes on, line by line or a long line at
// once: a find in any block, or across the end of one, is the whole search's find.
TEST(HiddenTextSearch, FindsWhatTheWholeSearchFinds)
{
    constexpr std::size_t Block = 64 * 1024;
    for (const std::string mark : {"<b>", "&amp;", "&#65"})
        for (const std::size_t boundary : {Block, 2 * Block})
            for (std::size_t offset = boundary - 6; offset < boundary + 3; ++offset)
                for (const std::size_t line : {std::size_t{80}, 3 * Block}) {
                    std::string text(3 * Block, '.');
                    text[boundary - 8] = '<';  // one that hides nothing, at the end of a block
                    text[boundary - 7] = '&';
                    text.replace(offset, mark.size(), mark);
                    HiddenTextSearch search({text, false});
                    for (std::size_t end = line; search.found() == None && end < text.size() + line; end += line)
                        search.searchThrough(end);
                    ASSERT_EQ(search.found(), offset) << mark << " at " << offset << ", lines of " << line;
                    ASSERT_EQ(firstHiddenText({text, false}), offset);
                }
}

struct PlainCase {
    const char* name;
    std::string text;
    bool decoderReferences;
    std::string plain;
};

void PrintTo(const PlainCase& c, std::ostream* out) { *out << c.name; }

class PlainTextTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTextTest, Writes)
{
    const BookText book{GetParam().text, GetParam().decoderReferences};
    std::string out = "head";
    EXPECT_EQ(appendPlainText(out, book, 0, book.text.size()), book.text.size());
    EXPECT_EQ(out, "head" + GetParam().plain);
    EXPECT_EQ(plainTextGrowth(book), GetParam().plain.size() - book.text.size());
}

const PlainCase PlainCases[] = {
    {"Nothing", "", false, ""},
    {"NoMarkup", "Жили-были.", false, "Жили-были."},
    {"EveryMarkupByte", "<a href=\"x\">R&D</a>", false, "&lt;a href=\"x\"&gt;R&amp;D&lt;/a&gt;"},
    {"References", "&amp; &#65; &copy", false, "&amp;amp; &amp;#65; &amp;copy"},
    {"ReferencesOfTheDecodingStay", "caf&#233; &#1072; &#65533;", true, "caf&#233; &amp;#1072; &#65533;"},
    {"AWindows1251BookHasNone", "caf&#233;", false, "caf&amp;#233;"},
    {"OnlyMarkup", "<<&&>>", false, "&lt;&lt;&amp;&amp;&gt;&gt;"},
};

INSTANTIATE_TEST_SUITE_P(Texts, PlainTextTest, ::testing::ValuesIn(PlainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Text goes by 64, 16 or 8 bytes at a time between markup bytes: one at any offset of those
// blocks, and at the end.
TEST(PlainText, FindsAMarkupByteAtEveryOffset)
{
    for (const auto& [byte, reference] : {std::pair{'&', "&amp;"}, std::pair{'<', "&lt;"}, std::pair{'>', "&gt;"}})
        for (std::size_t offset = 0; offset < 140; ++offset) {
            std::string text(offset + 1 + offset % 67, '.');
            text[offset] = byte;
            std::string expected = text;
            expected.replace(offset, 1, reference);
            std::string out;
            appendPlainText(out, {text, false}, 0, text.size());
            ASSERT_EQ(out, expected) << byte << " at " << offset;
            ASSERT_EQ(plainTextGrowth({text, false}), expected.size() - text.size());
        }
}

// The run writes a long text a piece at a time: a cut anywhere, inside a reference of the
// decoding too, writes what the whole text writes.
TEST(PlainText, CutAnywhereWritesTheSameText)
{
    std::string text;
    for (int i = 0; i < 12; ++i) text += "ab<c>&d&#233;efghij&#65533;k" + std::string(static_cast<std::size_t>(i), 'z');
    const BookText book{text, true};
    std::string whole;
    appendPlainText(whole, book, 0, text.size());
    for (std::size_t piece = 1; piece <= 70; ++piece) {
        std::string pieces;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = appendPlainText(pieces, book, at, at + piece);
            ASSERT_GT(end, at);
            at = end;
        }
        ASSERT_EQ(pieces, whole) << "pieces of " << piece;
    }
}

}  // namespace
}  // namespace quire

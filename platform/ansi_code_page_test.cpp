// The move from UTF-8 to windows-1251: for the window's fields, and for a source file that
// may come in either.
#include "platform/ansi_code_page.h"
#include "platform/source_decoding.h"

#include <gtest/gtest.h>

#include <string>

namespace quire {
namespace {

// Checks byte for byte what toAnsi and decodeSource write in windows-1251. Rows of one shared
// struct feed two parameterised suites, one for each function, and two plain tests cover what a
// table of texts cannot: the identity of the buffer and a sweep over the high bytes. This helper
// carries sources into decodeSource with AutomaticEncoding and keeps just the resulting text.
std::string sourceToAnsi(std::string bytes)
{
    // Both the argument and the text are moved, not copied; the buffer test below compares
    // addresses and would fail on a copy.
    return decodeSource(std::move(bytes), AutomaticEncoding).text;
}

// The name becomes part of the test's name, so within one table it must be unique and made of
// letters, digits or underscores.
struct CodePageCase {
    const char* name;
    std::string input;
    std::string expected;
};

// GoogleTest finds this by argument type, so it must stay in the struct's namespace; without it a
// row would be printed as raw bytes.
void PrintTo(const CodePageCase& c, std::ostream* out) { *out << c.name; }

class ToAnsiTest : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(ToAnsiTest, WritesInCodePage)
{
    EXPECT_EQ(toAnsi(GetParam().input), GetParam().expected);
}

const CodePageCase ToAnsiCases[] = {
    {"Empty", "", ""},
    {"AsciiAndMarkup", "<b>A & B's</b> \"q\"", "<b>A & B's</b> \"q\""},
    {"Russian", "Заголовок Ёё", "\xC7\xE0\xE3\xEE\xEB\xEE\xE2\xEE\xEA \xA8\xB8"},
    {"SignsTheCodePageHolds", "€™№«»—\u00A0", "\x88\x99\xB9\xAB\xBB\x97\xA0"},
    {"LatinLetterOutsideIsANumericReference", "Erdős", "Erd&#337;s"},
    {"CharacterBeyondTheBasicPlane", "a😀b", "a&#128512;b"},
    {"ChineseBetweenRussian", "да中нет", "\xE4\xE0&#20013;\xED\xE5\xF2"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ToAnsiTest, ::testing::ValuesIn(ToAnsiCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixture of its own, since a TEST_P runs with every table instantiated for its fixture.
class SourceToAnsiTest : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(SourceToAnsiTest, GivesCodePage)
{
    EXPECT_EQ(sourceToAnsi(GetParam().input), GetParam().expected);
}

// Input that is not valid UTF-8 throughout stays whole, its byte order mark included. References
// may outgrow what the letters before them freed: "😀ő😀Ж" is 12 bytes and becomes 9 + 6 + 9 + 1 =
// 25. The NUL row gives its lengths, as a plain literal would end at the NUL.
const CodePageCase SourceCases[] = {
    {"Empty", "", ""},
    {"PureAsciiPassesUntouched", "One.\r\n\r\nTwo.\n\r", "One.\r\n\r\nTwo.\n\r"},
    {"Utf8IsDecoded", "Мороз\r\nи солнце", "\xCC\xEE\xF0\xEE\xE7\r\n\xE8 \xF1\xEE\xEB\xED\xF6\xE5"},
    {"ByteOrderMarkIsDropped", "\xEF\xBB\xBFМороз", "\xCC\xEE\xF0\xEE\xE7"},
    {"ByteOrderMarkBeforeAscii", "\xEF\xBB\xBFOne.", "One."},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", ""},
    {"MarkAndWindows1251BothPass", "\xEF\xBB\xBF\xCC\xEE\xF0\xEE\xE7\r\n\xE8",
     "\xEF\xBB\xBF\xCC\xEE\xF0\xEE\xE7\r\n\xE8"},
    {"MarkThenUtf8BrokenAtEndPassesWhole", "\xEF\xBB\xBFМороз\xD0", "\xEF\xBB\xBFМороз\xD0"},
    {"Utf8OutsideTheCodePage", "Ёж ő 😀", "\xA8\xE6 &#337; &#128512;"},
    {"ReferenceWithRoomBehindTheInput", "Мороз ő день", "\xCC\xEE\xF0\xEE\xE7 &#337; \xE4\xE5\xED\xFC"},
    {"ReferencesOutgrowingTheSource", "😀ő😀Ж and more", "&#128512;&#337;&#128512;\xC6 and more"},
    {"Windows1251PassesUntouched", "\xCC\xEE\xF0\xEE\xE7 \xE8 \xF1\xEE\xEB\xED\xF6\xE5",
     "\xCC\xEE\xF0\xEE\xE7 \xE8 \xF1\xEE\xEB\xED\xF6\xE5"},
    {"ValidUtf8AfterBadBytesUntouched", "\xCC\xEE Мороз", "\xCC\xEE Мороз"},
    {"TruncatedSequenceAtTheEnd", "Мороз\xD0", "Мороз\xD0"},
    {"OverlongSlash", "a\xC0\xAF", "a\xC0\xAF"},
    {"EncodedSurrogate", "a\xED\xA0\x80", "a\xED\xA0\x80"},
    {"BeyondUnicode", "a\xF4\x90\x80\x80", "a\xF4\x90\x80\x80"},
    {"NulBytesAreKept", std::string("a\0Ж", 4), std::string("a\0\xC6", 3)},
};

INSTANTIATE_TEST_SUITE_P(Sources, SourceToAnsiTest, ::testing::ValuesIn(SourceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A windows-1251 source holds bytes 0x80 to 0xFF that, read as UTF-8, are broken sequences;
// not one of them may change on the way into the page.
// A book is decoded where it was read: holding it twice would double the run's memory.
TEST(SourceToAnsiBytesTest, ADecodedSourceKeepsItsBuffer)
{
    // Both texts are too long for a string's inline storage, where a move would change the
    // address.
    for (const std::string& utf8 : {std::string("Мороз и солнце; день чудесный! ő"),
                                    std::string("\xEF\xBB\xBFЕщё ты дремлешь, друг прелестный")}) {
        std::string source = utf8;
        const char* buffer = source.data();
        const std::string ansi = sourceToAnsi(std::move(source));
        EXPECT_EQ(ansi.data(), buffer) << utf8;
        EXPECT_LT(ansi.size(), utf8.size());
    }
}

TEST(SourceToAnsiBytesTest, EveryHighByteOfAWindows1251SourcePassesUntouched)
{
    std::string all;
    // The counter is an int because an unsigned char would wrap at 0xFF and never end the loop.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string text = std::string("x") + static_cast<char>(byte) + "y";
        EXPECT_EQ(sourceToAnsi(text), text) << "byte " << byte;
        all += static_cast<char>(byte);
    }
    // Side by side the bytes still form no valid UTF-8: the first, 0x80, continues nothing.
    EXPECT_EQ(sourceToAnsi(all), all);
    EXPECT_EQ(sourceToAnsi("Text " + all + " text"), "Text " + all + " text");
}

}  // namespace
}  // namespace quire

/*
 * Checks the counting and cutting functions on tables of literals that mix one- to four-byte
 * characters, where byte, character and UTF-16 counts differ.
 */
#include "platform/counted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quire {
namespace {

struct CountCase {
    std::string text;
    std::size_t characters;
};

TEST(CountedText, CountsCharactersNotBytes)
{
    const CountCase cases[] = {
        {"", 0},
        {"novel.txt", 9},
        {"роман.txt", 9},           // two bytes a letter
        {"€ 日本 😀", 6},            // three- and four-byte characters
        {std::string("a\0b", 3), 3},  // a NUL is a character like any other
    };
    for (const auto& [text, characters] : cases) EXPECT_EQ(characterCount(text), characters) << text;
}

TEST(CountedText, CountsUtf16UnitsAsAQtBoxDoes)
{
    // U+FFFF is the last character to take one unit; U+10FFFF, the last code point, takes two, so
    // the final text gives 1 + 2 + 1 = 4.
    const CountCase cases[] = {{"", 0}, {"роман", 5}, {"\uffff", 1}, {"😀", 2}, {"a\U0010ffffb", 4}};
    for (const auto& [text, units] : cases) EXPECT_EQ(utf16Length(text), units) << text;
}

struct DropCase {
    std::string text;
    std::size_t count;
    std::string expected;
};

TEST(CountedText, DropsWholeCharactersFromTheEnd)
{
    // In the mixed case, two characters are 4 + 3 = 7 bytes.
    const DropCase cases[] = {
        {"/books/novel.txt", 4, "/books/novel"},
        {"/книги/роман.txt", 4, "/книги/роман"},
        {"/книги/роман", 4, "/книги/р"},  // four letters, eight bytes
        {"/a/日本語😀", 2, "/a/日本"},
        {"/ab", 4, ""},                   // fewer characters than asked: nothing is left
        {"", 4, ""},
    };
    for (const auto& [text, count, expected] : cases)
        EXPECT_EQ(withoutLastCharacters(text, count), expected) << text;
}

TEST(CountedText, CutsAtTheFirstNul)
{
    // The explicit length, 6 + 4 = 10, keeps the string from ending at its first NUL. The view
    // points into a temporary that lives until the comparison is done.
    EXPECT_EQ(beforeFirstNul(std::string("/a.txt\0\0x\0", 10)), "/a.txt");
    EXPECT_EQ(beforeFirstNul(std::string(512, '\0')), "");
    EXPECT_EQ(beforeFirstNul("/no/nul"), "/no/nul");
}

}  // namespace
}  // namespace quire

// A run that takes the book as plain text writes the page the same book would give with its
// "&", "<" and ">" spelled as references, the length it reserved included, however the book
// crosses the run's buffers (a book that spells out a reference its decoding would write,
// "&#233;" in a UTF-8 book, is the one it cannot tell apart; book_markup.h); a run that takes it as markup says where a browser would hide
// some of it, and writes it as it is.
#include "core/conversion_run.h"

#include "tests/reliability/page_model.h"
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quire {
namespace {

/// A line longer than the page's buffer of a megabyte, dense with markup bytes and with
/// characters the code page lacks around every piece plain text is written by (an eighth of
/// it) and around the buffer's end, so that every cut falls inside one somewhere.
std::string longLine()
{
    constexpr std::size_t Megabyte = 1u << 20;
    std::string line;
    for (std::size_t boundary = Megabyte / 8; boundary <= 2 * Megabyte; boundary += Megabyte / 8) {
        line.append(boundary - 64 - line.size(), 'a');
        while (line.size() < boundary + 64) line += "<&\xC3\xA9>&#1072;";  // "é"
    }
    return line;
}

struct PlainCase {
    const char* name;
    std::string book;  ///< UTF-8
};

void PrintTo(const PlainCase& c, std::ostream* out) { *out << c.name; }

class PlainTextRunTest : public test_support::ScriptedRunTest, public ::testing::WithParamInterface<PlainCase> {
protected:
    /// The page GO writes for the bytes, on a fresh page path.
    std::string pageOf(const std::string& bytes)
    {
        kit.textFiles.files.erase(window.output);
        kit.textFiles.log.clear();
        go(bytes);
        return page();
    }
};

TEST_P(PlainTextRunTest, IsTheBookSpelledOut)
{
    const std::string spelledPage = pageOf(model::spelledOut(GetParam().book));
    window.plainText = true;
    const std::string plainPage = pageOf(GetParam().book);

    EXPECT_TRUE(plainPage == spelledPage) << "the pages differ in length by "
                                          << static_cast<long>(plainPage.size() - spelledPage.size());
    const std::vector<std::string>& log = kit.textFiles.log;
    EXPECT_NE(std::find(log.begin(), log.end(), "reserve 1 " + std::to_string(plainPage.size())), log.end());
    ASSERT_TRUE(window.written);
    EXPECT_EQ(window.written->hiddenTextLine, std::nullopt);
}

const PlainCase PlainCases[] = {
    {"Brackets", "Team <deity@lists.debian.org>\r\n<\xE2\x80\xB9...>> and <i>x</i>"},
    {"Ampersands", "AT&T &amp; &copy; &#65; &"},
    {"ReferencesOfTheDecodingStay", "caf\xC3\xA9 &#1072; \xE2\x88\x9E"},
    {"Windows1251", "\xC0 <b>\xE1</b> & \xFF"},
    {"NoMarkup", "\xD0\x90\xD0\xB1\xD0\xB2.\r\n\r\n\xD0\x93"},
    {"EmptyLinesAndMarkupAtTheEnds", "<\r\n\r\n>x&\r\n&"},
    {"LineLongerThanTheBuffer", longLine() + "\r\nend <"},
    {"ParagraphsPastTheBuffer", [] {
         std::string book;
         for (int i = 0; i < 40000; ++i) book += "a<b & c&#1072; \xC3\xA9\r\n";
         return book;
     }()},
};

INSTANTIATE_TEST_SUITE_P(Books, PlainTextRunTest, ::testing::ValuesIn(PlainCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct HiddenCase {
    const char* name;
    std::string book;
    std::optional<std::int64_t> line;  ///< where a browser would hide text first
};

void PrintTo(const HiddenCase& c, std::ostream* out) { *out << c.name; }

class HiddenTextRunTest : public test_support::ScriptedRunTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenTextRunTest, SaysWhereAndKeepsTheBook)
{
    go(GetParam().book);
    ASSERT_TRUE(window.written);
    EXPECT_EQ(window.written->hiddenTextLine, GetParam().line);
    const std::string& book = GetParam().book;
    EXPECT_NE(page().find(toAnsi(book.substr(book.find_last_of("\r\n") + 1))), std::string::npos);
}

const HiddenCase HiddenCases[] = {
    {"Tag", "Team <deity@lists.debian.org>", 1},
    {"OnALaterLine", "one\r\n\r\ntwo &copy;\r\n<i>", 3},
    {"LinesOfAClassicMac", "one\rtwo\r<b>", 3},
    {"NothingHidden", "a < b, <> and AT&T &", std::nullopt},
    {"PastTheFirstBlocks", [] {
         std::string book;
         for (int i = 0; i < 5000; ++i) book += "Line of some eighty characters, < and & in it, and nothing a browser hides.\r\n";
         return book + "&copy;";
     }(), 5001},
    {"ReferencesOfTheDecoding", "caf\xC3\xA9 \xE2\x88\x9E", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Books, HiddenTextRunTest, ::testing::ValuesIn(HiddenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire

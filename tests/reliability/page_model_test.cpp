// The suite's model of the page is only worth what it is right: it is held here against
// the worked example of the page's format and against hand-made conversions.
#include "tests/reliability/page_model.h"
#include "tests/support/worked_example.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quire::model {
namespace {

/// The lines as a page file holds them: windows-1251, each ended by CR LF.
std::string lines(const std::vector<std::string>& utf8Lines)
{
    // The last line gets its CR LF too, so {"A", "B"} becomes "A\r\nB\r\n".
    std::string page;
    for (const auto& line : utf8Lines) page += windows1251(line) + "\r\n";
    return page;
}

TEST(PageModel, GivesTheWorkedExampleByteForByte)
{
    const std::string expected = lines(test_support::workedExampleLines());
    EXPECT_EQ(pageFile(Fields{}, test_support::WorkedExampleSource), expected);
}

TEST(PageModel, FollowsTheFormatsEdgeCases)
{
    // The opening of the text at the design size 3 and face Verdana. The searches below start from
    // it, so they pin what directly follows the opening and leave the rest of the page unchecked.
    const std::string body = "<br><p align='justify'><font size='3' face='Verdana'>";
    Fields noPicture;
    noPicture.picture = "";
    // An empty picture name drops the whole background attribute: the tag closes right after the
    // text colour.
    EXPECT_NE(pageFile(noPicture, "").find("<body leftmargin='64' topmargin='32' text='#000000'>\r\n"), std::string::npos);

    Fields noIndent;
    noIndent.indent = "";
    EXPECT_NE(pageFile(noIndent, "A\r\nB").find(body + "A\r\n<br>B</font></p>\r\n"), std::string::npos);

    const std::string indent = Fields{}.indent;
    // A final line end opens one more segment, which gets its own <br> and indent though it is
    // empty.
    EXPECT_NE(pageFile(Fields{}, "A\r\n").find(body + indent + "A\r\n<br>" + indent + "</font></p>"), std::string::npos);
    // Blank lines add nothing: three line ends leave the same body as an empty source.
    EXPECT_NE(pageFile(Fields{}, "\r\n\r\n\r\n").find(body + indent + "</font></p>"), std::string::npos);
    // Once the text holds an LF, a lone CR stays inside its line and only the LF is written as CR
    // LF.
    EXPECT_NE(pageFile(Fields{}, "a\rb\nc").find(body + indent + "a\rb\r\n<br>" + indent + "c</font></p>"),
              std::string::npos);
    // The three blank lines vanish, while "B\r" keeps its extra CR because that line is not empty.
    // The LF after C leaves the closing bare <br>.
    EXPECT_NE(pageFile(noIndent, "\nA\n\nB\r\r\n\r\nC\n").find(body + "A\r\n<br>B\r\r\n<br>C\r\n<br></font></p>"),
              std::string::npos);
}

TEST(PageModel, EncodesTextInWindows1251WithReferencesForTheRest)
{
    struct Case {
        std::string utf8, expected;
    };
    // Markup passes through unescaped. U+0098 needs a reference because windows-1251 has no
    // character at 0x98. The NUL case gives its length, as a plain literal would end at the NUL.
    // Malformed UTF-8 costs one U+FFFD for each byte, so the three bytes of an encoded surrogate
    // give three references.
    const std::vector<Case> cases = {
        {"plain <b>&amp;</b> 'q' \"qq\"", "plain <b>&amp;</b> 'q' \"qq\""},
        {"Ёё АЯ ая", "\xA8\xB8 \xC0\xDF \xE0\xFF"},
        {"€ № « » \u00A0 ™ Ґ ґ", "\x88 \xB9 \xAB \xBB \xA0 \x99 \xA5 \xB4"},
        {"é 日 😀 \u0098", "&#233; &#26085; &#128512; &#152;"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\xC0\x80|\xED\xA0\x80|\xF4\x90\x80\x80|\xE2\x82", "&#65533;&#65533;|&#65533;&#65533;&#65533;|"
                                                            "&#65533;&#65533;&#65533;&#65533;|&#65533;&#65533;"},
    };
    for (const Case& c : cases) EXPECT_EQ(windows1251(c.utf8), c.expected) << c.utf8;
}

TEST(PageModel, ReadsUtf8SourcesInWindows1251AndOtherBytesAsTheyAre)
{
    EXPECT_EQ(sourceText("Книга"), "\xCA\xED\xE8\xE3\xE0");
    EXPECT_EQ(sourceText("\xEF\xBB\xBFplain"), "plain");
    EXPECT_EQ(sourceText("plain\r\n"), "plain\r\n");
    EXPECT_EQ(sourceText("\xCA\xED\xE8\xE3\xE0"), "\xCA\xED\xE8\xE3\xE0");
    // One stray byte makes the whole text not UTF-8, so even its well-formed letters stay
    // unconverted.
    EXPECT_EQ(sourceText("Книга\xFF"), "Книга\xFF");
}

TEST(PageModel, CountsAPassForEveryLineEndAndOneForTheLastSegment)
{
    struct Case {
        std::string text;
        std::size_t passes;
    };
    // The count is the number of LFs plus one; a CR adds nothing, so "a\r\r\nb" takes 2 passes.
    const std::vector<Case> cases = {
        {"", 1}, {"one line", 1}, {"a\r\nb", 2}, {"a\nb\n", 3}, {"\n\n\n", 4}, {"a\rb\rc", 1}, {"a\r\r\nb", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(passes(c.text), c.passes) << c.text;
}

}  // namespace
}  // namespace quire::model

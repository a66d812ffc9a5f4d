// The page a run writes, byte for byte, for the design fields and for the edge cases of
// its format.
#include "core/page_format.h"

#include "core/settings.h"
#include "tests/support/scripted_run.h"
#include "tests/support/worked_example.h"

#include <functional>

namespace quire {
namespace {

using test_support::pageLines;
using test_support::workedExampleLines;
using test_support::WorkedExampleSource;
using test_support::ScriptedRunTest;

const std::string Indent = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
const std::string Meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">";
// Opens an HTML comment that Credit carries on and the "-->" of Address closes, so the three lines
// have to stay together and in this order.
const std::string Comment = "<!--This file created by 'QUIRE-PRESS'";
const std::string Credit = settings::CreditLine;
const std::string Address = std::string(settings::HomePageAddress) + "-->";

class PageFormatTest : public ScriptedRunTest {};

TEST_F(PageFormatTest, WorkedExampleIsWrittenByteForByte)
{
    go(WorkedExampleSource);

    const std::string expected = pageLines(workedExampleLines());
    EXPECT_EQ(page(), expected);
    EXPECT_EQ(page().substr(page().size() - 9), "</html>\r\n");
}

// The page of the design fields with another body block (lines 9 onwards, up to "</font></p>").
std::vector<std::string> designPage(const std::vector<std::string>& body)
{
    // Eight lines come before the body block. The body tag is the sixth, the number
    // EmptyBackgroundNameLeavesNoAttribute gives to withLine, so a line added above it shifts that
    // number.
    std::vector<std::string> lines = {
        "<html>", "<head>", Meta, "<title>Заголовок</title>", "</head>",
        "<body leftmargin='64' topmargin='32' text='#000000' background='bgr.jpg'>",
        "<font size='4' face='Verdana' color='#000000'>Автор</font>",
        "<br><font size='5' face='Verdana' color='#000000'><b>Заголовок</b></font>",
    };
    lines.insert(lines.end(), body.begin(), body.end());
    for (const std::string& line : {std::string("<hr color='#000000'>"), Comment, Credit, Address,
                                    std::string("</body>"), std::string("</html>")})
        lines.push_back(line);
    return lines;
}

// Counts lines from 1: number 6 replaces lines[5]. The vector is taken by value, so the caller's
// lines stay as they were, and at() throws for 0 or a number past the end.
std::vector<std::string> withLine(std::vector<std::string> lines, std::size_t number, const std::string& text)
{
    lines.at(number - 1) = text;
    return lines;
}

// Has to stand above FormatCases, as do Indent and the other strings: globals of one source file
// are initialised in the order of their definitions, and the table builds its lines from them.
const std::string BodyOpen = "<br><p align='justify'><font size='3' face='Verdana'>";

// The name becomes part of a test's name, so it has to be unique and hold letters and digits only.
struct FormatCase {
    const char* name;
    std::string source;
    std::function<void(ScriptedRunWindow&)> fields;
    std::vector<std::string> lines;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class PageFormatEdgeTest : public ScriptedRunTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(PageFormatEdgeTest, GivesPage)
{
    // Fields are set before go so that the run sees them. An empty function keeps the fixture's
    // fields; calling it would throw.
    if (GetParam().fields) GetParam().fields(window);
    go(GetParam().source);
    EXPECT_EQ(page(), pageLines(GetParam().lines));
}

// Empty lines vanish, but what follows the last CR LF is written even when empty. So
// "One.\r\nTwo.\r\n" gives three segments, the third just "<br>", the indent and the closing tags,
// while "\r\n\r\n\r\n" gives one indent and no further "<br>", as no paragraph came before it.
const FormatCase FormatCases[] = {
    {"EmptyBackgroundNameLeavesNoAttribute", "One.",
     [](ScriptedRunWindow& w) { w.backgroundAttr = backgroundAttribute(""); },
     withLine(designPage({BodyOpen + Indent + "One.</font></p>"}), 6,
              "<body leftmargin='64' topmargin='32' text='#000000'>")},
    {"EmptyIndentPutsNothingBeforeParagraphs", "One.\r\nTwo.",
     [](ScriptedRunWindow& w) { w.fields.indent = ""; },
     designPage({BodyOpen + "One.", "<br>Two.</font></p>"})},
    {"CrLfAtTheEndGivesEmptyLastSegment", "One.\r\nTwo.\r\n", nullptr,
     designPage({BodyOpen + Indent + "One.", "<br>" + Indent + "Two.", "<br>" + Indent + "</font></p>"})},
    {"SourceWithoutCrLfIsTheLastSegment", "One. Two.", nullptr,
     designPage({BodyOpen + Indent + "One. Two.</font></p>"})},
    {"EmptySourceGivesHeaderIndentAndTail", "", nullptr, designPage({BodyOpen + Indent + "</font></p>"})},
    {"OnlyEmptyLinesGiveNoParagraph", "\r\n\r\n\r\n", nullptr, designPage({BodyOpen + Indent + "</font></p>"})},
    {"EmptyLinesAnywhereLeaveNoTrace", "\r\nOne.\r\n\r\n\r\nTwo.\r\n\r\n", nullptr,
     designPage({BodyOpen + Indent + "One.", "<br>" + Indent + "Two.", "<br>" + Indent + "</font></p>"})},
    {"MarkupAndQuotesPassUnchanged", "<i>a</i> & b's \"c\"\r\n&amp; <br>",
     [](ScriptedRunWindow& w) {
         w.fields.author = "<b>A & B's</b>";
         // The apostrophe ends the attribute early, and the page is expected to read face='Times'
         // x' all the same: field texts are written without escaping.
         w.fields.face = "Times' x";
         w.fields.indent = "<q>&";
     },
     {"<html>", "<head>", Meta, "<title>Заголовок</title>", "</head>",
      "<body leftmargin='64' topmargin='32' text='#000000' background='bgr.jpg'>",
      "<font size='4' face='Times' x' color='#000000'><b>A & B's</b></font>",
      "<br><font size='5' face='Times' x' color='#000000'><b>Заголовок</b></font>",
      "<br><p align='justify'><font size='3' face='Times' x'><q>&<i>a</i> & b's \"c\"",
      "<br><q>&&amp; <br></font></p>", "<hr color='#000000'>", Comment, Credit, Address, "</body>", "</html>"}},
    {"EveryFieldGoesToEachOfItsPlaces", "One.",
     [](ScriptedRunWindow& w) {
         // No two fields share a value, so one written in another's place shows up in the page.
         // The face is expected three times, the title twice, the heading colour on both headings
         // and the rule. Designated initialisers have to follow the order in which the members are
         // declared.
         w.fields = {.author = "Пушкин",
                     .title = "Глава",
                     .face = "Arial",
                     .authorSize = "1",
                     .titleSize = "2",
                     .bodySize = "6",
                     .headingColour = "#FF0000",
                     .textColour = "#00FF00",
                     .indent = "__"};
         w.backgroundAttr = backgroundAttribute("фон.png");
     },
     {"<html>", "<head>", Meta, "<title>Глава</title>", "</head>",
      "<body leftmargin='64' topmargin='32' text='#00FF00' background='фон.png'>",
      "<font size='1' face='Arial' color='#FF0000'>Пушкин</font>",
      "<br><font size='2' face='Arial' color='#FF0000'><b>Глава</b></font>",
      "<br><p align='justify'><font size='6' face='Arial'>__One.</font></p>", "<hr color='#FF0000'>", Comment,
      Credit, Address, "</body>", "</html>"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PageFormatEdgeTest, ::testing::ValuesIn(FormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The result brings its own leading space, so it can follow the body tag's text attribute
// directly, and an empty name leaves no gap. Spaces in the name are kept.
TEST(BackgroundAttributeTest, NamesThePictureOrIsEmpty)
{
    EXPECT_EQ(backgroundAttribute("bgr.jpg"), " background='bgr.jpg'");
    EXPECT_EQ(backgroundAttribute(" my pic.jpg "), " background=' my pic.jpg '");
    EXPECT_EQ(backgroundAttribute(""), "");
}

// pageLength is what the run reserves for the page: it has to be the page's exact length,
// the CR LF that ends the file aside.
class PageLengthTest : public ScriptedRunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PageLengthTest, IsTheLengthOfThePageTheRunBuilds)
{
    // Lengths are counted in bytes of the page's code page, so the fields are converted first:
    // "Автор" takes 10 bytes in UTF-8 but 5 in windows-1251.
    const PageFields fields = inPageCodePage(window.fields, window.backgroundAttr);
    const std::string source = GetParam();
    go(source);
    // The sources are all ASCII, so source.size() is also their length in the code page; other
    // characters would need converting before they are measured.
    EXPECT_EQ(pageLength(source.size(), countLineBreaks(source), fields) + 2, page().size());
}

INSTANTIATE_TEST_SUITE_P(Sources, PageLengthTest,
                         ::testing::Values("", "One.", "One.\r\n\r\nTwo.", "\r\n\r\n", "One.\r\n",
                                           "\r\nA\rB\nC\r\n\r\r\n\n", "\r\r\n\n\r\n", "A\nB\n", "\n\n\r\n",
                                           "A\r\r\n\n\rB\nC"));

}  // namespace
}  // namespace quire

// Whatever the fields hold goes into the page as typed: markup stays markup, quotes stay
// quotes, long texts stay whole, and a character windows-1251 lacks becomes a numeric
// reference in place of being dropped or replaced.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"

#include <gtest/gtest.h>

#include <functional>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Абзац первый.\r\n\r\nАбзац второй.\r\nПоследний.";

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct FieldCase {
    const char* name;
    std::function<void(model::Fields&)> fill;
    std::vector<std::string> pageHolds;  ///< windows-1251 fragments written out by hand
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class FieldTexts : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTexts, GoIntoThePageAsTheFormatSays)
{
    model::Fields fields;
    GetParam().fill(fields);
    RealFilesRun r;
    r.setFields(fields);
    writeFile(r.window.source, Source);

    r.go();

    EXPECT_EQ(r.prompts(), std::vector<std::string>{});
    const std::string page = readFile(r.window.output);
    EXPECT_TRUE(sameBytes(page, model::pageFile(fields, Source)));
    for (const std::string& fragment : GetParam().pageHolds) EXPECT_NE(page.find(fragment), std::string::npos) << fragment;
}

INSTANTIATE_TEST_SUITE_P(
    Unusual, FieldTexts,
    testing::Values(
        FieldCase{"Markup",
                  [](model::Fields& f) {
                      f.title = "<b>Жирный</b> & <i>курсив</i>";
                      f.author = "<script>alert(1)</script>";
                      f.face = "Arial'><marquee>";
                      f.indent = "<br>&nbsp;&#160;";
                      f.picture = "bg.jpg' onload='x";
                  },
                  {"<title><b>\xC6\xE8\xF0\xED\xFB\xE9</b> & <i>", "'><script>alert(1)</script></font>",
                   "face='Arial'><marquee>' color=", " background='bg.jpg' onload='x'>", "\r\n<br><br>&nbsp;&#160;"}},
        FieldCase{"Quotes",
                  [](model::Fields& f) {
                      f.title = "О'Брайен \"Цитата\" «ёлочки»";
                      f.headingColour = "#FF'0\"0";
                      f.textColour = "'";
                      f.authorSize = "\"";
                  },
                  {"<title>\xCE'\xC1\xF0\xE0\xE9\xE5\xED \"\xD6\xE8\xF2\xE0\xF2\xE0\" \xAB\xB8\xEB\xEE\xF7\xEA\xE8\xBB</title>",
                   "text=''' background=", "<font size='\"' face=", "<hr color='#FF'0\"0'>"}},
        FieldCase{"OutsideWindows1251",
                  [](model::Fields& f) {
                      f.title = "Café 日本 😀";
                      f.author = "Ωμέγα № € ™";
                      f.face = "Ｆｕｌｌ";
                      f.indent = "\u2003";
                      f.picture = "фон-ü.jpg";
                  },
                  {"<title>Caf&#233; &#26085;&#26412; &#128512;</title>", "&#937;&#956;&#941;&#947;&#945; \xB9 \x88 \x99</font>",
                   "face='&#65318;&#65365;&#65356;&#65356;'", " background='\xF4\xEE\xED-&#252;.jpg'>",
                   "\r\n<br>&#8195;\xC0\xE1\xE7\xE0\xF6"}},
        FieldCase{"TenThousandCharacters",
                  [](model::Fields& f) {
                      f.title = repeated("Я", 10'000);
                      f.author = repeated("中", 10'000);
                      f.indent = repeated("&nbsp;", 10'000 / 6) + "....";
                      f.face = repeated("F", 10'000);
                  },
                  {"<title>" + std::string(10'000, '\xDF') + "</title>", ">" + repeated("&#20013;", 10'000) + "</font>"}},
        FieldCase{"AllEmpty",
                  [](model::Fields& f) { f = model::Fields{"", "", "", "", "", "", "", "", "", ""}; },
                  {"<title></title>", "<body leftmargin='64' topmargin='32' text=''>\r\n",
                   "<font size='' face='' color=''></font>", "<font size='' face=''>\xC0\xE1\xE7\xE0\xF6",
                   "\r\n<br>\xC0\xE1\xE7\xE0\xF6"}},
        FieldCase{"ControlCharacters",
                  [](model::Fields& f) {
                      f.title = std::string("a\0b", 3);
                      f.author = "line\r\nbreak\ttab";
                  },
                  {std::string("<title>a\0b</title>", 18), ">line\r\nbreak\ttab</font>"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability

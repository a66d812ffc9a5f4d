// Through the real window: what the text boxes and the font list hold reaches the page as the
// format says, and the paths in Text2 and Text3 are read and written exactly as typed there.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/window_run.h"

#include <QLineEdit>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Абзац.\r\n\r\nДругой абзац.\r\nКонец.";

QString utf8(const std::string& text) { return QString::fromStdString(text); }

/// Writes the model's fields into the window's controls.
void fillIn(Form1& form, const model::Fields& f)
{
    form.Text5->setText(utf8(f.title));
    form.Text4->setText(utf8(f.author));
    form.Combo1->lineEdit()->setText(utf8(f.face));
    form.Text7->setText(utf8(f.authorSize));
    form.Text8->setText(utf8(f.titleSize));
    form.Text9->setText(utf8(f.bodySize));
    form.Text6->setText(utf8(f.headingColour));
    form.Text12->setText(utf8(f.textColour));
    form.Text1->setText(utf8(f.indent));
    form.Text11->setText(utf8(f.picture));
}

struct WindowFields {
    const char* name;
    std::function<void(model::Fields&)> fill;
};

void PrintTo(const WindowFields& c, std::ostream* out) { *out << c.name; }

class WindowFieldTexts : public testing::TestWithParam<WindowFields> {};

TEST_P(WindowFieldTexts, ReachThePageAsTheFormatSays)
{
    model::Fields fields;
    GetParam().fill(fields);
    WindowRun w;
    writeFile(w.folder / "input.txt", Source);
    fillIn(*w.form, fields);

    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts(), std::vector<std::string>{});
    EXPECT_TRUE(sameBytes(readFile(w.folder / "output.html"), model::pageFile(fields, Source)));
}

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    ThroughTheWindow, WindowFieldTexts,
    testing::Values(WindowFields{"Markup",
                                 [](model::Fields& f) {
                                     f.title = "<b>Жирный</b> & <i>курсив</i>";
                                     f.author = "<script>alert('x')</script>";
                                     f.face = "Arial'><marquee>";
                                     f.indent = "<br>&nbsp;";
                                     f.authorSize = "<";
                                     f.picture = "bg.jpg' onload='x";
                                 }},
                    WindowFields{"Quotes",
                                 [](model::Fields& f) {
                                     f.title = "О'Брайен \"Цитата\" «ёлочки»";
                                     f.headingColour = "#FF'0\"0";
                                     f.textColour = "'";
                                     f.bodySize = "\"";
                                     f.picture = "";
                                 }},
                    WindowFields{"OutsideWindows1251",
                                 [](model::Fields& f) {
                                     f.title = "Café 日本 😀";
                                     f.author = "Ωμέγα № € ™";
                                     f.face = "Ｆｕｌｌ";
                                     f.indent = "\u2003\u2003";
                                     f.picture = "фон-ü.jpg";
                                 }},
                    WindowFields{"TenThousandCharacters",
                                 [](model::Fields& f) {
                                     f.title = repeated("Я", 10'000);
                                     f.author = repeated("中", 10'000);
                                     f.face = std::string(10'000, 'F');
                                     f.indent = repeated("&nbsp;", 10'000 / 6) + "....";
                                     f.picture = repeated("ф", 10'000);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

struct WindowPaths {
    const char* name;
    std::string folder, source, page;
};

void PrintTo(const WindowPaths& c, std::ostream* out) { *out << c.name; }

class WindowPathNames : public testing::TestWithParam<WindowPaths> {};

TEST_P(WindowPathNames, AreReadAndWrittenAsTyped)
{
    const WindowPaths& c = GetParam();
    WindowRun w;
    const std::string folder = w.folder / c.folder;
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/" + c.source, Source);
    w.form->Text2->setText(utf8(folder + "/" + c.source));
    w.form->Text3->setText(utf8(folder + "/" + c.page));

    WindowRun::click(w.form->Command1);
    w.scripted.messageBox.answers = {button_code::Yes};
    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts(), std::vector<std::string>{"Файл " + folder + "/" + c.page + " уже существует!\r\nЗаменить его?"});
    EXPECT_TRUE(sameBytes(readFile(folder + "/" + c.page), model::pageFile({}, Source)));
    EXPECT_EQ(entriesIn(w.folder / c.folder).size(), 2u) << testing::PrintToString(entriesIn(w.folder / c.folder));
}

INSTANTIATE_TEST_SUITE_P(ThroughTheWindow, WindowPathNames,
                         testing::Values(WindowPaths{"Cyrillic", "Мои книги", "Исходник.txt", "Страница.html"},
                                         WindowPaths{"Spaces", " two  spaces ", " source .txt", "the page .html"},
                                         WindowPaths{"Quotes", "it's \"here\"", "\"q\" 's'.txt", "«page» \"one\".html"},
                                         WindowPaths{"LeadingDash", "-folder", "-source.txt", "--page.html"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability

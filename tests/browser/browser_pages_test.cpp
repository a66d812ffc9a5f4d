// The pages of a few sources, built by the real conversion run on real files, as a reader
// gets them in headless Chromium: what the browser made of the page, the styles it gave
// each part, and what it drew. Each screenshot is kept in the build folder to be looked at.
#include "platform/ansi_code_page.h"
#include "tests/browser/headless_chromium.h"
#include "tests/reliability/real_files_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace quire::browser {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const QSize Window(900, 700);
const std::string Nbsp = "\u00a0";

// A novel-like text: long paragraphs, one blank line between two of them, the last line
// without its line end.
const std::vector<std::string> NovelParagraphs = {
    "Дорога шла через заснеженный лес, и полозья саней скрипели так ровно, что ямщик понемногу "
    "задремал. Небо над верхушками елей было низким и серым, а где-то далеко, за рекой, лаяли "
    "собаки, и этот лай казался единственным звуком на всём белом свете.",
    "Анна Павловна сидела, закутавшись в старую шубу, и думала о письме, которое везла в город. "
    "Письмо было коротким, всего несколько строк, но каждая из них стоила ей бессонной ночи, и "
    "теперь ей казалось, что она знает их наизусть лучше любой молитвы.",
    "К вечеру показались огни станции. Ямщик проснулся, поправил шапку и крикнул на лошадей так "
    "бодро, будто и не спал вовсе. Сани выкатились на открытое место, ветер ударил в лицо мелким "
    "колючим снегом, и Анна Павловна впервые за весь день улыбнулась.",
    "— Приехали, барыня, — сказал ямщик, оборачиваясь. — Теперь уж недалеко.",
};

std::string joined(const std::vector<std::string>& lines, const std::string& between)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? between : "") + lines[i];
    return text;
}

std::string novelSource()
{
    const auto& p = NovelParagraphs;
    return p[0] + "\r\n" + p[1] + "\r\n\r\n" + p[2] + "\r\n" + p[3];
}

struct PageCase {
    const char* name;
    model::Fields fields;
    std::string source;  ///< the source file's bytes
    QColor picture;      ///< the colour of bgr.jpg, laid beside the page; invalid for none
    // What the reader gets.
    std::string title;       ///< in the window's title bar
    std::string titleLine;   ///< the bold title line's text
    std::string author;      ///< the author line's text
    std::string blockText;   ///< the body block's text, paragraphs on lines of their own
    int paragraphs;          ///< lines of the block that a break ends
    std::vector<std::string> domHolds;  ///< fragments of the DOM as Chromium serialises it
    bool plainText = false;  ///< GO takes the book as plain text
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

model::Fields novelFields()
{
    model::Fields f;
    f.title = "Зимняя дорога";
    f.author = "Иван Петров";
    f.face = "Times New Roman";
    f.titleSize = "6";
    f.headingColour = "#8B1A1A";
    f.textColour = "#1F2F4F";
    return f;
}

model::Fields plainFields()
{
    model::Fields f;
    f.indent = "";
    f.picture = "";
    return f;
}

model::Fields markupFields()
{
    model::Fields f;
    f.title = "Глава <i>первая</i>";
    f.author = "Петров &amp; сыновья";
    f.face = "Courier New";
    f.authorSize = "3";
    f.titleSize = "7";
    f.bodySize = "2";
    f.headingColour = "#006400";
    f.textColour = "#4B0082";
    f.indent = "&mdash;&nbsp;";
    return f;
}

const std::string Indent = Nbsp + Nbsp + Nbsp + Nbsp + Nbsp;

// A book whose text looks like markup in places, and a browser would hide those.
const std::vector<std::string> MarkedLines = {
    "Письмо от Team <deity@lists.debian.org> и <\u2039...>>: <i>курсив</i> &amp; AT&T",
    "Знаки: 5 < 7 > 3, &copy; &#233; &#xE9; <!-- c --> </p> <?x?>",
};
const std::string UtfLine = "Кафе «Caf\u00e9» <b>\u221e</b> &amp; наценка 5 \u20ac < 7 \u20ac, а в меню <em>всё</em> "
                            "по-прежнему: кофе, чай и пирожки с капустой, как было при старом хозяине.";

const PageCase Cases[] = {
    {"NovelInWindows1251", novelFields(), toAnsi(novelSource()), QColor("#F3E9D2"),
     "Зимняя дорога", "Зимняя дорога", "Иван Петров",
     Indent + joined(NovelParagraphs, "\n" + Indent), 4,
     {"<title>Зимняя дорога</title>",
      "<body leftmargin=\"64\" topmargin=\"32\" text=\"#1F2F4F\" background=\"bgr.jpg\">",
      "<font size=\"4\" face=\"Times New Roman\" color=\"#8B1A1A\">Иван Петров</font>",
      "<br><font size=\"6\" face=\"Times New Roman\" color=\"#8B1A1A\"><b>Зимняя дорога</b></font>",
      "<br><p align=\"justify\"><font size=\"3\" face=\"Times New Roman\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Дорога шла",
      "на всём белом свете.\n<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Анна Павловна",
      "— Теперь уж недалеко.</font></p>", "<hr color=\"#8B1A1A\">"}},
    // A UTF-8 source, ended by a line end: the page still comes out in windows-1251.
    {"NoIndentNoBackground", plainFields(), joined(NovelParagraphs, "\r\n") + "\r\n", QColor(),
     "Заголовок", "Заголовок", "Автор", joined(NovelParagraphs, "\n") + "\n", 4,
     {"<body leftmargin=\"64\" topmargin=\"32\" text=\"#000000\">",
      "<br><p align=\"justify\"><font size=\"3\" face=\"Verdana\">Дорога шла",
      "на всём белом свете.\n<br>Анна Павловна", "— Теперь уж недалеко.\n<br></font></p>"}},
    {"MarkupInTheFields", markupFields(), toAnsi("Цена: 5 < 7 & 9 > 8.\r\nСлово <b>жирное</b> в строке."),
     QColor("#E0F0FF"), "Глава <i>первая</i>", "Глава первая", "Петров & сыновья",
     "—" + Nbsp + "Цена: 5 < 7 & 9 > 8.\n—" + Nbsp + "Слово жирное в строке.", 2,
     {"<title>Глава &lt;i&gt;первая&lt;/i&gt;</title>",
      "<font size=\"3\" face=\"Courier New\" color=\"#006400\">Петров &amp; сыновья</font>",
      "<b>Глава <i>первая</i></b>", "—&nbsp;Цена: 5 &lt; 7 &amp; 9 &gt; 8.",
      "—&nbsp;Слово <b>жирное</b> в строке.</font></p>"}},
    // Taken as plain text, the book shows whole, in windows-1251 and in UTF-8, whose
    // characters the code page lacks are references of the reading's own.
    {"PlainText1251", plainFields(), toAnsi(joined(MarkedLines, "\r\n")), QColor(),
     "Заголовок", "Заголовок", "Автор", joined(MarkedLines, "\n"), 2,
     {"Team &lt;deity@lists.debian.org&gt;", "&amp;amp; AT&amp;T"}, true},
    {"PlainTextUtf8", plainFields(), UtfLine + "\r\n", QColor(), "Заголовок", "Заголовок", "Автор", UtfLine + "\n", 1,
     {"Кафе «Café» &lt;b&gt;∞&lt;/b&gt; &amp;amp;"}, true},
};

/// The page in the folder in a frame that reports what its reader gets; its facts as JSON.
QJsonObject probe(const fs::path& folder, Visit& visit)
{
    fs::copy_file(QUIRE_READER_PROBE, folder / "reader_probe.html");
    visit = browser::visit(folder / "reader_probe.html", Window);
    EXPECT_TRUE(visit.opened) << visit.errors;
    std::smatch facts;
    if (!std::regex_search(visit.dom, facts, std::regex("<pre id=\"facts\">([^<]*)</pre>"))) {
        ADD_FAILURE() << "the probe wrote no facts:\n" << visit.dom;
        return {};
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(facts[1])).object();
}

/// The page of a case, written by GO in a scratch folder with the background picture beside it.
class BrowserPage : public ::testing::TestWithParam<PageCase> {
protected:
    void SetUp() override
    {
        const PageCase& c = GetParam();
        run_.setFields(c.fields);
        run_.window.plainText = c.plainText;
        reliability::writeFile(run_.window.source, c.source);
        if (c.picture.isValid()) {
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(c.picture);
            ASSERT_TRUE(picture.save(QString::fromStdString(run_.folder / "bgr.jpg"), "JPG", 95));
        }
        run_.go();
        ASSERT_TRUE(run_.idle());
        ASSERT_TRUE(fs::exists(run_.window.output)) << "GO wrote no page";
    }

    fs::path page() const { return run_.window.output; }
    /// The address of a file beside the page, as the browser writes it.
    std::string fileUrl(const std::string& name) const
    {
        return QUrl::fromLocalFile(QString::fromStdString(run_.folder / name)).toString(QUrl::FullyEncoded).toStdString();
    }
    QJsonObject probe(Visit& visit) { return browser::probe(run_.folder.path(), visit); }

private:
    reliability::RealFilesRun run_;
};

std::string cssColour(const std::string& hex)
{
    const QColor c(QString::fromStdString(hex));
    return "rgb(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " + std::to_string(c.blue()) + ")";
}

std::string cssSize(const std::string& fontSize)
{
    // The browsers' sizes for <font size>, from 1 to 7.
    static const char* const pixels[] = {"10px", "13px", "16px", "18px", "24px", "32px", "48px"};
    return pixels[std::stoi(fontSize) - 1];
}

std::string text(const QJsonObject& object, const char* key) { return object[key].toString().toStdString(); }

TEST_P(BrowserPage, DomHoldsTitlesJustifiedRussianText)
{
    const Visit visit = browser::visit(page(), Window);
    ASSERT_TRUE(visit.opened) << visit.errors;
    for (const std::string& fragment : GetParam().domHolds) EXPECT_THAT(visit.dom, HasSubstr(fragment));
}

TEST_P(BrowserPage, ReaderGetsTextFacesSizesInksGround)
{
    const PageCase& c = GetParam();
    const model::Fields& f = c.fields;
    Visit visit;
    const QJsonObject facts = probe(visit);
    ASSERT_FALSE(facts.isEmpty());

    EXPECT_EQ(text(facts, "title"), c.title);
    const QJsonObject body = facts["body"].toObject();
    EXPECT_EQ(text(body, "color"), cssColour(f.textColour));
    const std::string background = c.picture.isValid() ? "url(\"" + fileUrl("bgr.jpg") + "\")" : "none";
    EXPECT_EQ(text(body, "background"), background);

    struct Part {
        const char* name;
        std::string text, colour, size;
    };
    const Part parts[] = {
        {"author", c.author, f.headingColour, f.authorSize},
        {"titleLine", c.titleLine, f.headingColour, f.titleSize},
        {"block", c.blockText, f.textColour, f.bodySize},  // the block's font has no colour: the body's shows
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        const QJsonObject seen = facts[part.name].toObject();
        EXPECT_EQ(text(seen, "text"), part.text);
        EXPECT_EQ(text(seen, "color"), cssColour(part.colour));
        EXPECT_EQ(text(seen, "size"), cssSize(part.size));
        EXPECT_THAT(text(seen, "family"), HasSubstr(f.face));
    }
    EXPECT_EQ(facts["titleLine"].toObject()["weight"].toString(), "700") << "the title line is not bold";
    EXPECT_EQ(text(facts["block"].toObject(), "align"), "justify");
    EXPECT_EQ(text(facts["rule"].toObject(), "color"), cssColour(f.headingColour));
}

// --- What Chromium drew ------------------------------------------------------------------

int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QRect rectOf(const QJsonObject& place)
{
    return QRect(QPoint(int(place["left"].toDouble()), int(place["top"].toDouble())),
                 QPoint(int(place["right"].toDouble()) - 1, int(place["bottom"].toDouble()) - 1));
}

/// The lines of the block from the boxes of its font element: one or more on each line
/// (markup inside splits them), and empty ones where a break ends a line.
std::vector<QRect> linesOf(const QJsonArray& boxes)
{
    std::vector<QRect> lines;
    for (const QJsonValue& value : boxes) {
        const QRect box = rectOf(value.toObject());
        if (box.width() <= 0) continue;
        if (!lines.empty() && lines.back().top() == box.top())
            lines.back() |= box;
        else
            lines.push_back(box);
    }
    return lines;
}

/// How many pixels of the area lie within `near` of the colour.
int pixelsNear(const QImage& image, const QRect& area, QRgb colour, int near)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += image.valid(x, y) && distance(image.pixel(x, y), colour) <= near;
    return count;
}

/// The leftmost and rightmost columns of the rows that hold ink: pixels far from the ground.
std::pair<int, int> inkSpan(const QImage& image, int top, int bottom, QRgb ground)
{
    int left = image.width(), right = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixel(x, y), ground) > 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_P(BrowserPage, ScreenShowsGroundInksIndentBlock)
{
    const PageCase& c = GetParam();
    Visit visit;
    const QJsonObject facts = probe(visit);
    ASSERT_FALSE(facts.isEmpty());
    const QImage& shot = visit.screenshot;
    ASSERT_EQ(shot.size(), Window);
    fs::create_directories(QUIRE_SCREENSHOTS);
    shot.save(QString(QUIRE_SCREENSHOTS "/%1.png").arg(c.name));

    // The ground: the picture, tiled, or the browser's white, all down the left margin.
    const QRgb ground = c.picture.isValid() ? c.picture.rgb() : qRgb(255, 255, 255);
    const QRect margin(4, 4, 40, Window.height() - 8);
    EXPECT_EQ(pixelsNear(shot, margin, ground, 6), margin.width() * margin.height()) << "the margin is not the ground";

    // The inks: the heading colour on the title line, the text colour in the block, and not
    // the other way round.
    const QRgb heading = QColor(QString::fromStdString(c.fields.headingColour)).rgb();
    const QRgb body = QColor(QString::fromStdString(c.fields.textColour)).rgb();
    const QRect titleLine = rectOf(facts["titleLine"].toObject()["place"].toObject());
    const QRect block = rectOf(facts["block"].toObject()["place"].toObject());
    EXPECT_GT(pixelsNear(shot, titleLine, heading, 24), 50) << "no title in the heading colour";
    EXPECT_GT(pixelsNear(shot, block, body, 24), 200) << "no body text in the text colour";
    if (distance(heading, body) > 96) {
        EXPECT_LT(pixelsNear(shot, block, heading, 24), 10) << "the body text takes the heading colour";
    }

    // The block: every line that no break ends runs out to the right edge; the first begins
    // after the indent when that is blank, and at the left edge otherwise.
    const std::vector<QRect> lines = linesOf(facts["block"].toObject()["lines"].toArray());
    ASSERT_GE(int(lines.size()), c.paragraphs);
    int full = 0;
    std::string ends;  // each line and where its ink ends, for the message
    for (const QRect& line : lines) {
        const int inkEnd = inkSpan(shot, line.top() + 1, line.bottom() - 1, ground).second;
        full += inkEnd >= block.right() - 4;
        ends += " " + std::to_string(line.top()) + ":" + std::to_string(inkEnd);
    }
    EXPECT_GE(full, int(lines.size()) - c.paragraphs)
        << "of " << lines.size() << " lines, " << full << " are justified; the block ends at " << block.right()
        << ", the lines at" << ends;
    if (c.paragraphs == 4) {
        EXPECT_GE(lines.size(), 8u) << "too few lines to tell justified from ragged";
    }
    const int firstInk = inkSpan(shot, lines[0].top() + 1, lines[0].bottom() - 1, ground).first;
    if (std::regex_match(c.fields.indent, std::regex("(&nbsp;)+"))) {
        EXPECT_GE(firstInk, block.left() + 12) << "the first paragraph is not indented";
    } else {
        EXPECT_LE(firstInk, block.left() + 3) << "the first paragraph does not begin at the edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Books, BrowserPage, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// --- What Chromium hides of a book taken as markup ------------------------------------

// The run says a browser would hide some of the book's text exactly when Chromium shows the
// book's line otherwise than it stands.
class HiddenText : public ::testing::TestWithParam<const char*> {};

TEST_P(HiddenText, IsToldExactlyWhenChromiumHidesSome)
{
    const std::string line = GetParam();
    reliability::RealFilesRun run;
    run.setFields(plainFields());
    reliability::writeFile(run.window.source, line);
    run.go();
    ASSERT_TRUE(run.window.written) << "GO wrote no page";
    Visit visit;
    const QJsonObject facts = probe(run.folder.path(), visit);
    ASSERT_FALSE(facts.isEmpty());

    const std::string shown = text(facts["block"].toObject(), "text");
    EXPECT_EQ(run.window.written->hiddenTextLine.has_value(), shown != line) << "Chromium shows: " << shown;
}

INSTANTIATE_TEST_SUITE_P(Lines, HiddenText,
                         ::testing::Values("Team <deity@lists.debian.org> пишет", "<\u2039...>> и <> и 5 < 7 > 3",
                                           "a <1> b <Буква> c", "AT&T, R & D, &; &#; & и", "&copy 1999 и &amp;",
                                           "&notit; и &T", "&#65 и &#x42", "x </ y> z", "<!-- заметка --> и <?php ?>",
                                           "caf\u00e9 \u221e \u00bd"));

}  // namespace
}  // namespace quire::browser

// The small buttons that step or toggle their fields, the change handlers that follow the
// indent and the background picture, and the font list's handover of the focus to GO.
#include "ui/form1.h"

#include "core/page_format.h"
#include "tests/support/form1_fixture.h"
#include "tests/support/scripted/scripted_toolkit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace quire {
namespace {

// Clicks the stepper and toggle buttons, or types into the fields, and checks what the change
// handlers leave behind: the field's text, the indent's colour and label, and the background
// attribute. Some tests compare end states only; others also listen to the change signal, since
// one click may write a field twice and the order of the writes matters. Where a test clicks
// several times it stays on one form, so the steps add up.
const std::string IndentPresent = "неразрывные пробелы в начале абзаца - &&nbsp;";
const std::string IndentMissing = "пробелы в начале абзаца отсутствуют!";
constexpr std::uint32_t White = 0x00FFFFFF;
constexpr std::uint32_t Red = 0x000000FF;

// Builds the entity as literal text, six characters a run, so five runs are 30 characters. The
// indent's limit is counted in these characters.
std::string nbspRuns(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += "&nbsp;";
    return text;
}

class AdjustersTest : public test_support::Form1Fixture {
protected:
    /// Every text the field took, in order, the program's writes included.
    std::vector<std::string>& recordTexts(TextBox& field)
    {
        // Sees only writes made after this call, so a field's starting text must be set first. The
        // caller gets a reference to the live list, which goes on filling as later clicks write.
        QObject::connect(&field, &TextBox::change, &form, [&] { texts.push_back(field.textUtf8()); });
        return texts;
    }

    std::vector<std::string> texts;
};

// The expected result of one click. A number gives at least one write and no beep; anything else
// leaves the field alone, with written empty, after equal to before, and one beep.
struct Step {
    const char* name;
    std::string before;
    std::vector<std::string> written;  ///< what the click wrote into the field, in order
    std::string after;
    int beeps;
};

class SizeStepperTest : public AdjustersTest, public ::testing::WithParamInterface<Step> {};

TEST_P(SizeStepperTest, StepsUpWrapsPastSevenBeepsOnNonNumber)
{
    const Step& step = GetParam();
    form.Text7->setTextUtf8(step.before);
    const std::vector<std::string>& written = recordTexts(*form.Text7);

    form.Command7->click();

    EXPECT_EQ(form.Text7->textUtf8(), step.after);
    EXPECT_EQ(written, step.written);  // "10" stood whole for a moment: the typing limit cut nothing
    EXPECT_EQ(services.beeper.count, step.beeps);
}

// The stepped value is written first and then held against 7: 6 gives 7 and stays, 7 gives 8 and
// is overwritten by 1. Fractions follow the same rule, so 2,5 becomes 3,5 while 6,5 passes through
// 7,5 to 1. The comma is the decimal separator here, yet alone it is no number.
INSTANTIATE_TEST_SUITE_P(
    Typed, SizeStepperTest,
    ::testing::Values(Step{"Zero", "0", {"1"}, "1", 0}, Step{"One", "1", {"2"}, "2", 0},
                      Step{"Two", "2", {"3"}, "3", 0}, Step{"Three", "3", {"4"}, "4", 0},
                      Step{"Four", "4", {"5"}, "5", 0}, Step{"Five", "5", {"6"}, "6", 0},
                      Step{"Six", "6", {"7"}, "7", 0}, Step{"Seven", "7", {"8", "1"}, "1", 0},
                      Step{"Eight", "8", {"9", "1"}, "1", 0}, Step{"Nine", "9", {"10", "1"}, "1", 0},
                      Step{"Empty", "", {}, "", 1}, Step{"Letter", "a", {}, "a", 1},
                      Step{"Minus", "-", {}, "-", 1}, Step{"Plus", "+", {}, "+", 1},
                      Step{"Separator", ",", {}, ",", 1},
                      // Out of the typing limit's reach, written by a program: the regional format.
                      Step{"TwoAndAHalf", "2,5", {"3,5"}, "3,5", 0},
                      Step{"SixAndAHalf", "6,5", {"7,5", "1"}, "1", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdjustersTest, EachSizeButtonStepsItsOwnFieldOnly)
{
    struct Button {
        QPushButton* button;
        std::vector<std::string> after;  ///< Text7, Text8, Text9
    };
    // The fields start at 4, 5 and 3. The clicks add up on one form, so each row repeats the
    // earlier changes, and a button that touched a neighbour's field would show.
    for (const Button& b : {Button{form.Command7, {"5", "5", "3"}}, Button{form.Command8, {"5", "6", "3"}},
                            Button{form.Command9, {"5", "6", "4"}}}) {
        b.button->click();
        EXPECT_EQ((std::vector<std::string>{form.Text7->textUtf8(), form.Text8->textUtf8(), form.Text9->textUtf8()}),
                  b.after);
    }
}

TEST_F(AdjustersTest, FourClicksTakeTheAuthorSizeFromFourToOne)
{
    for (int i = 0; i < 4; ++i) form.Command7->click();
    EXPECT_EQ(form.Text7->textUtf8(), "1");
}

struct IndicatorLook {
    std::string text;
    std::uint32_t back;
    std::string caption;
    bool operator==(const IndicatorLook&) const = default;
    friend void PrintTo(const IndicatorLook& look, std::ostream* out)
    {
        *out << "'" << look.text << "' back " << std::hex << look.back << " '" << look.caption << "'";
    }
};

IndicatorLook indicator(const Form1& form)
{
    return {form.Text1->textUtf8(), form.Text1->backColour(), form.Label1->captionUtf8()};
}

TEST_F(AdjustersTest, IndentCyclesFromFiveRunsToNoneAndBackTheIndicatorFollowing)
{
    // The field starts with five runs, so the first click empties it. There are six states, none
    // to five runs, and the seventh click matches the first to show that the cycle closes.
    const std::vector<IndicatorLook> afterEachClick{
        {"", Red, IndentMissing},
        {nbspRuns(1), White, IndentPresent},
        {nbspRuns(2), White, IndentPresent},
        {nbspRuns(3), White, IndentPresent},
        {nbspRuns(4), White, IndentPresent},
        {nbspRuns(5), White, IndentPresent},
        {"", Red, IndentMissing},
    };
    for (std::size_t click = 0; click < afterEachClick.size(); ++click) {
        form.Command6->click();
        EXPECT_EQ(indicator(form), afterEachClick[click]) << "after click " << click + 1;
    }
}

// The limit is on length, not on whole runs: 24 characters plus the six of a new run make 30 and
// stand, while 25 would make 31 and are emptied.
TEST_F(AdjustersTest, AnyTextOfTwentyFiveCharactersOrMoreIsEmptiedByOneClick)
{
    for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
             {std::string(24, 'x'), std::string(24, 'x') + "&nbsp;"}, {std::string(25, 'x'), ""}}) {
        form.Text1->setTextUtf8(before);
        form.Command6->click();
        EXPECT_EQ(form.Text1->textUtf8(), after) << before.size() << " characters";
    }
}

// Notes the indicator at each back colour change (mid-handler) and after each change handler.
class IndicatorLog : public QObject {
public:
    explicit IndicatorLog(Form1& form) : form_(form)
    {
        // Both hooks are needed: setting the back colour raises a palette event in the middle of
        // the handler, while change listeners run in the order they were connected, so this one,
        // added later, reports the state the form's own handler left.
        form.Text1->installEventFilter(this);
        connect(form.Text1, &TextBox::change, this, [this] { note("changed"); });
    }
    std::vector<std::string> entries;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange) note("back colour set");
        return false;
    }

private:
    void note(const char* what)
    {
        const IndicatorLook look = indicator(form_);
        // Any colour but Red is logged as white and any caption but IndentPresent as missing. The
        // size is in UTF-8 bytes, which equals characters for the plain text used here.
        entries.push_back(std::string(what) + ": " + std::to_string(look.text.size()) + " chars, " +
                          (look.back == Red ? "red" : "white") + ", " +
                          (look.caption == IndentPresent ? "present" : "missing"));
    }
    Form1& form_;
};

TEST_F(AdjustersTest, EmptyIndentSetsTheIndicatorTwiceColourFirstInEachWrite)
{
    IndicatorLog log(form);

    form.Command6->click();

    // The click appends a run, 30 + 6 = 36 characters, and then empties the field, and each write
    // runs the change handler in full. The colour is set before the caption, so the third entry
    // shows a red field whose label still says present.
    EXPECT_EQ(log.entries, (std::vector<std::string>{
                               "back colour set: 36 chars, white, present",
                               "changed: 36 chars, white, present",
                               "back colour set: 0 chars, red, present",
                               "changed: 0 chars, red, missing",
                           }));
}

TEST_F(AdjustersTest, TypingIndentAwayTurnsTheFieldRedAndOneCharacterTurnsItWhite)
{
    showActive();
    form.Text1->setFocus();
    form.Text1->end(false);
    // Five runs of six characters take 30 key presses; end(false) above puts the cursor behind the
    // last one without selecting.
    for (int i = 0; i < 30; ++i) QTest::keyClick(form.Text1, Qt::Key_Backspace);
    EXPECT_EQ(indicator(form), (IndicatorLook{"", Red, IndentMissing}));

    QTest::keyClicks(form.Text1, QStringLiteral(" "));
    EXPECT_EQ(indicator(form), (IndicatorLook{" ", White, IndentPresent}));
}

TEST_F(AdjustersTest, TheBackgroundToggleEmptiesAndRestoresPictureAndItsAttribute)
{
    form.Command10->click();
    EXPECT_EQ(form.Text11->textUtf8(), "");
    EXPECT_EQ(form.backgroundAttr(), "");

    form.Command10->click();
    EXPECT_EQ(form.Text11->textUtf8(), "bgr.jpg");
    EXPECT_EQ(form.backgroundAttr(), backgroundAttribute("bgr.jpg"));
}

TEST_F(AdjustersTest, EachKeystrokeRebuildsTheAttributeTheToggleClearsATypedName)
{
    showActive();
    std::vector<std::string> attributes;
    // Connected after the form's own handler, so each entry is the attribute already rebuilt for
    // that keystroke.
    QObject::connect(form.Text11, &TextBox::change, &form,
                     [&] { attributes.push_back(form.backgroundAttr()); });
    form.Text11->setFocus();
    form.Text11->selectAll();
    QTest::keyClick(form.Text11, Qt::Key_Delete);
    QTest::keyClicks(form.Text11, QStringLiteral(" a b"));

    EXPECT_EQ(attributes, (std::vector<std::string>{"", backgroundAttribute(" "), backgroundAttribute(" a"),
                                                    backgroundAttribute(" a "), backgroundAttribute(" a b")}));
    EXPECT_EQ(form.backgroundAttr(), " background=' a b'");  // untrimmed

    form.Command10->click();
    EXPECT_EQ(form.Text11->textUtf8(), "");
    EXPECT_EQ(form.backgroundAttr(), "");
}

TEST_F(AdjustersTest, PickingAFaceFromTheListPutsTheFocusOnGo)
{
    showActive();
    form.Combo1->setFocus();
    form.Combo1->showPopup();
    QAbstractItemView* entries = form.Combo1->view();
    // Item rectangles are in viewport coordinates, so the click goes to the viewport, and the
    // popup is opened first so that they are laid out. Row 9 is the tenth entry, as rows count
    // from 0.
    const QRect tahoma = entries->visualRect(entries->model()->index(9, 0));
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, tahoma.center());

    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("Tahoma"));
    EXPECT_EQ(QApplication::focusWidget(), form.Command1);
}

TEST_F(AdjustersTest, TypingAFaceNameLeavesTheFocusInTheList)
{
    showActive();
    form.Combo1->setFocus();
    form.Combo1->lineEdit()->selectAll();
    QTest::keyClicks(form.Combo1->lineEdit(), QStringLiteral("Arial"));
    QTest::keyClick(form.Combo1->lineEdit(), Qt::Key_Return);

    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("Arial"));
    // An editable combo box is the focus proxy of its line edit, so focusWidget() gives the box
    // even while the edit takes the typing.
    EXPECT_EQ(QApplication::focusWidget(), form.Combo1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // leaving the box is no pick either
    EXPECT_EQ(QApplication::focusWidget(), form.Text12);
}

TEST_F(AdjustersTest, GoAfterAFewClicksWritesTheSteppedValuesIntoThePage)
{
    services.textFiles.files["/opt/quire/input.txt"] = "One\r\nTwo";
    form.Command7->click();   // author 4 -> 5
    for (int i = 0; i < 3; ++i) form.Command8->click();  // title 5 -> 6 -> 7 -> 1
    form.Command9->click();   // body 3 -> 4
    form.Command6->click();   // indent emptied
    form.Command6->click();   // one run
    form.Command10->click();  // no background picture

    form.Command1->click();

    // at() throws when the run wrote no page, which fails the test here rather than in a search of
    // empty text.
    const std::string& page = services.textFiles.files.at("/opt/quire/output.html");
    EXPECT_NE(page.find("<body leftmargin='64' topmargin='32' text='#000000'>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<font size='5' face='Verdana' color='#000000'>"), std::string::npos);
    EXPECT_NE(page.find("<br><font size='1' face='Verdana' color='#000000'><b>"), std::string::npos);
    EXPECT_NE(page.find("<br><p align='justify'><font size='4' face='Verdana'>&nbsp;One\r\n<br>&nbsp;Two</font></p>"),
              std::string::npos);
}

}  // namespace
}  // namespace quire

// The main window offscreen: its design and state right after start, the busy-state
// locking, and runs through the real window with scripted services.
#include "ui/form1.h"

#include "core/settings.h"
#include "tests/support/form1_fixture.h"
#include "tests/support/scripted/scripted_toolkit.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quire {
namespace {

// Drives one real window from the outside and checks what it shows and what it leaves in the
// scripted services. The form and the services come from the fixture, and the helpers here read
// the window through its own design table, so a test can compare all controls by name at once. A
// test of a run first fills the file store, the queued message box answers and the pump hook, then
// clicks Command1. The click returns when the run is over, so anything that must happen in the
// middle of a run has to sit in the pump hook.
class Form1Test : public test_support::Form1Fixture {
protected:
    /// The enabled state of every control, by name.
    std::map<std::string, bool> enabledStates() const
    {
        // Keyed by name, so two snapshots compare with a plain == whatever the order of the design
        // rows. Two rows of the same name would collapse into the later one.
        std::map<std::string, bool> states;
        for (const auto& [name, control] : controls()) states[name] = control->isEnabled();
        return states;
    }

    /// Every control of the design, by name.
    std::vector<std::pair<std::string, QWidget*>> controls() const
    {
        std::vector<std::pair<std::string, QWidget*>> all;
        // Each row finds its own widget in this window, so a control added to the design table
        // joins the tests that loop over the controls without a change here.
        for (const ControlRow& row : Form1::design()) all.emplace_back(row.name, row.in(form));
        return all;
    }
};

// Command3 is left out because a run needs it enabled while these are not. The locking test
// expects every name missing from this set to stay enabled, labels and pictures included, so a new
// editing control that a run locks must be added here.
const std::set<std::string> LockedByARun{"Command1", "Command2", "Command4", "Command5", "Command6", "Command7",
                                         "Command8", "Command9", "Command10", "Text1",    "Text2",    "Text3",
                                         "Text4",    "Text5",    "Text6",    "Text7",     "Text8",    "Text9",
                                         "Text11",   "Text12",   "Combo1"};

TEST_F(Form1Test, RightAfterStartTheWindowIsIdleWithTheDefaultPaths)
{
    // The focus check below needs an active window: without one QApplication::focusWidget()
    // returns null.
    showActive();

    EXPECT_EQ(form.caption(), "Quire™");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Quire™"));
    // The expected value is the comparison itself: true for each control but Command3, which has
    // nothing to stop while the window is idle.
    for (const auto& [name, enabled] : enabledStates()) EXPECT_EQ(enabled, name != "Command3") << name;
    EXPECT_EQ(form.Label3->caption(), QString());
    EXPECT_EQ(QApplication::focusWidget(), form.Command1);
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("Verdana"));
    EXPECT_EQ(form.Text2->textUtf8(), "/opt/quire/input.txt");
    EXPECT_EQ(form.Text3->textUtf8(), "/opt/quire/output.html");

    EXPECT_EQ(form.runState().LinesLeft, 1);
    // Stopped is already true before the first run, so it means that no run is going on, not that
    // the user broke one off.
    EXPECT_TRUE(form.runState().Stopped);
    EXPECT_EQ(form.backgroundAttr(), " background='bgr.jpg'");
    EXPECT_EQ(form.colourDialog().CustomColors, (std::array<std::uint8_t, 64>{}));
}

TEST_F(Form1Test, TheDesignHoldsEveryControlOfTheWindowOnceUnderItsName)
{
    std::set<QWidget*> designed;
    // insert() reports false in second when the widget is already in the set, which is how two
    // rows leading to the same control are caught.
    for (const auto& [name, control] : controls()) EXPECT_TRUE(designed.insert(control).second) << name << " has two rows";
    // Direct children only: the editable combo box has a line edit of its own inside, which is no
    // control of the design and would break the equality below.
    const QList<QWidget*> children = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Equality works both ways: it fails for a child of the window without a row and for a row
    // whose widget is not a direct child.
    EXPECT_EQ(designed, std::set<QWidget*>(children.begin(), children.end()));
}

TEST_F(Form1Test, FieldsHoldTheirDesignTexts)
{
    const std::pair<TextBox*, const char*> fields[] = {
        {form.Text6, "#000000"}, {form.Text4, "Автор"},   {form.Text7, "4"},       {form.Text5, "Заголовок"},
        {form.Text8, "5"},       {form.Text11, "bgr.jpg"}, {form.Text12, "#000000"}, {form.Text9, "3"},
        {form.Text1, "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"},
    };
    for (const auto& [field, text] : fields) EXPECT_EQ(field->textUtf8(), text);

    const QStringList faces{"Arial",      "Arial Black", "Arial Narrow", "Comic Sans MS", "Courier", "Courier New",
                            "Fixedsys",   "Garamond",    "Impact",       "Tahoma",        "Times New Roman",
                            "Verdana"};
    QStringList listed;
    for (int i = 0; i < form.Combo1->count(); ++i) listed << form.Combo1->itemText(i);
    // The lists compare item by item, so the order of the faces counts as well as their names.
    EXPECT_EQ(listed, faces);
    EXPECT_TRUE(form.Combo1->isEditable());

    EXPECT_EQ(form.Command1->text(), QStringLiteral("GO"));
    EXPECT_EQ(form.Command2->text(), QStringLiteral("Browse"));
    EXPECT_EQ(form.Command3->text(), QStringLiteral("Stop"));
    for (QPushButton* small : {form.Command4, form.Command5, form.Command6, form.Command7, form.Command8,
                               form.Command9, form.Command10})
        EXPECT_TRUE(small->text().isEmpty());
}

TEST_F(Form1Test, LabelsShowTheirCaptionsWithTheAmpersandRules)
{
    // The caption keeps the doubled ampersand as it was set, while text() holds what is displayed:
    // "&&nbsp;" in the first becomes "&nbsp;" in the second. Code that compares captions must use
    // the doubled form.
    EXPECT_EQ(form.Label1->captionUtf8(), "неразрывные пробелы в начале абзаца - &&nbsp;");
    EXPECT_EQ(form.Label1->text(), QString::fromUtf8("неразрывные пробелы в начале абзаца - &nbsp;"));
    EXPECT_EQ(form.Label2->text(), QString::fromUtf8("Исходный текст: каждый абзац в одну строку!"));
    EXPECT_EQ(form.Label7->text(), QStringLiteral("Font Size"));
    EXPECT_EQ(form.Label8->text(), QStringLiteral("Font Face"));
    EXPECT_EQ(form.Label5->text(), QString::fromUtf8("QUIRE-PRESS™"));
    EXPECT_EQ(form.Label4->text(), QString::fromUtf8(settings::HomePageAddress));
    EXPECT_EQ(form.Label6->text(), QString::fromUtf8(settings::CreditLabel));
}

TEST_F(Form1Test, ControlsSitWhereTheDesignPutsThem)
{
    struct Place {
        QWidget* control;
        QRect pixels;
    };
    // Each rectangle is left, top, width and height in pixels, relative to the window. Command1 at
    // {16, 112, 81, 25} therefore covers x from 16 to 96 and y from 112 to 136.
    const Place places[] = {
        {form.Command1, {16, 112, 81, 25}},  {form.Command2, {448, 24, 65, 25}},   {form.Command3, {16, 192, 81, 25}},
        {form.Command4, {88, 168, 9, 9}},    {form.Command7, {504, 128, 9, 9}},    {form.Command8, {504, 168, 9, 9}},
        {form.Command10, {256, 208, 9, 9}},  {form.Command5, {464, 208, 9, 9}},    {form.Command9, {504, 208, 9, 9}},
        {form.Command6, {504, 256, 9, 9}},   {form.Text2, {8, 24, 441, 25}},       {form.Text3, {8, 56, 505, 25}},
        {form.Text6, {16, 152, 81, 25}},     {form.Text4, {112, 112, 361, 25}},    {form.Text7, {480, 112, 33, 25}},
        {form.Text5, {112, 152, 361, 25}},   {form.Text8, {480, 152, 33, 25}},     {form.Text11, {112, 192, 153, 25}},
        {form.Combo1, {272, 196, 129, 21}},  {form.Text12, {408, 192, 65, 25}},    {form.Text9, {480, 192, 33, 25}},
        {form.Text1, {16, 240, 497, 25}},    {form.Image2, {16, 280, 32, 32}},     {form.Image1, {240, 280, 28, 26}},
    };
    for (const Place& p : places) EXPECT_EQ(p.control->geometry(), p.pixels) << p.control->metaObject()->className();

    // Labels are pinned by their top left corner only. Their size follows from the caption and the
    // font, so it is compared with sizeHint() below instead of fixed numbers.
    const std::pair<Label*, QPoint> corners[] = {
        {form.Label2, {8, 8}},     {form.Label3, {16, 96}},   {form.Label7, {460, 96}},  {form.Label8, {272, 182}},
        {form.Label1, {16, 224}},  {form.Label4, {280, 272}}, {form.Label5, {280, 288}}, {form.Label6, {333, 307}},
    };
    for (const auto& [label, corner] : corners) {
        EXPECT_EQ(label->pos(), corner) << label->captionUtf8();
        EXPECT_EQ(label->size(), label->sizeHint()) << label->captionUtf8();
        EXPECT_FALSE(label->autoFillBackground());
    }

    EXPECT_EQ(form.size(), QSize(521, 324));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(Form1Test, EveryCaptionFitsItsPlaceWithTheInstalledFaces)
{
    std::vector<QWidget*> others;
    // rfind with start position 0 can match only at the beginning, so this is a prefix test: names
    // that start with "Label" are skipped, the rest are collected.
    for (const auto& [name, control] : controls())
        if (name.rfind("Label", 0) != 0) others.push_back(control);
    for (Label* label : {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Label6, form.Label7,
                         form.Label8}) {
        EXPECT_TRUE(form.rect().contains(label->geometry())) << label->captionUtf8();
        for (QWidget* control : others)
            EXPECT_FALSE(label->geometry().intersects(control->geometry()))
                << label->captionUtf8() << " covers a " << control->metaObject()->className();
    }
    // The text must leave more than 8 pixels of the button free: under 73 for the 81 pixel wide
    // Command1 and Command3, under 57 for the 65 pixel wide Command2.
    for (QPushButton* button : {form.Command1, form.Command2, form.Command3})
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8);
}

TEST_F(Form1Test, FontsAreTheDesignsBoldRegularAndGreyVerdana)
{
    // The list type is spelled out because the elements are pointers to different classes, from
    // which no common type would be deduced. QFontInfo describes the font actually matched on the
    // system, so a bold request answered with a regular face fails here.
    for (QWidget* bold : std::initializer_list<QWidget*>{form.Command1, form.Command3, form.Label1, form.Label2,
                                                         form.Label3, form.Label7, form.Label8})
        EXPECT_TRUE(QFontInfo(bold->font()).bold());
    for (QWidget* regular : std::initializer_list<QWidget*>{form.Command2, form.Text1, form.Text4, form.Combo1})
        EXPECT_FALSE(QFontInfo(regular->font()).bold());
    EXPECT_TRUE(form.Label4->font().underline());
    EXPECT_DOUBLE_EQ(form.Label5->font().pointSizeF(), 14.25);
    EXPECT_DOUBLE_EQ(form.Label2->font().pointSizeF(), 8.25);
    for (Label* grey : {form.Label4, form.Label5, form.Label6}) {
        EXPECT_TRUE(QFontInfo(grey->font()).bold());
        EXPECT_EQ(grey->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    }
}

TEST_F(Form1Test, EachSmallButtonSitsOverTheCornerOfItsFieldAndTakesTheClick)
{
    const std::pair<QPushButton*, QWidget*> served[] = {
        {form.Command4, form.Text6}, {form.Command7, form.Text7}, {form.Command8, form.Text8},
        {form.Command10, form.Text11}, {form.Command5, form.Text12}, {form.Command9, form.Text9},
        {form.Command6, form.Text1},
    };
    // The clicks below go through windowHandle(), which needs a window that has been created and
    // shown.
    showActive();
    for (const auto& [button, field] : served) {
        // Button and field share the bottom right corner. For Command4 over Text6 the right edges
        // are 88 + 9 - 1 = 96 and 16 + 81 - 1 = 96, the bottom edges 168 + 9 - 1 = 176 and 152 +
        // 25 - 1 = 176.
        EXPECT_EQ(button->geometry().right(), field->geometry().right());
        EXPECT_EQ(button->geometry().bottom(), field->geometry().bottom());
        // childAt() returns the topmost child at the point, so this fails if the field is stacked
        // above its button, even with both in the right place.
        EXPECT_EQ(form.childAt(button->geometry().center()), button);
        bool clicked = false;
        const auto connection = QObject::connect(button, &QPushButton::clicked, [&] { clicked = true; });
        // The click is sent to the window, not to the button, so that Qt has to find the receiver
        // by position as it does for a real mouse.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        // The lambda holds a reference to this round's flag, so the connection must end before the
        // flag goes out of scope.
        QObject::disconnect(connection);
        EXPECT_TRUE(clicked);
    }
}

TEST_F(Form1Test, TabVisitsEveryControlInTheDesignOrderStartingAtGo)
{
    showActive();
    const std::vector<QWidget*> order{
        form.Command1, form.Command2, form.Text2,    form.Text3,  form.Text6,     form.Command4, form.Text4,   form.Text7,
        form.Command7, form.Text5,    form.Text8,   form.Command8, form.Command3, form.Text11, form.Command10,
        form.Combo1,   form.Text12,   form.Command5, form.Text9,  form.Command9,  form.Text1,    form.Command6,
    };
    form.Command3->setEnabled(true);  // a disabled control is skipped; here every stop is visited
    std::vector<QWidget*> visited;
    // One step more than there are controls: the 22 stops are followed by a 23rd, which shows that
    // Tab wraps round to Command1.
    for (std::size_t i = 0; i <= order.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        // When the focus is on the line edit inside the editable combo box, the combo box is
        // recorded, since the order lists it as a single stop.
        visited.push_back(focused->parentWidget() == form.Combo1 ? form.Combo1 : focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    std::vector<QWidget*> expected = order;
    expected.push_back(form.Command1);
    EXPECT_EQ(visited, expected);
}

TEST_F(Form1Test, PointersAreTheLinkHandAndTheHelpArrow)
{
    EXPECT_EQ(form.Image2->cursor().shape(), Qt::WhatsThisCursor);
    const QCursor link = form.Label4->cursor();
    EXPECT_EQ(link.shape(), Qt::BitmapCursor);
    EXPECT_EQ(link.hotSpot(), QPoint(12, 1));
    EXPECT_EQ(link.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(form.Image1->cursor().shape(), link.shape());
    EXPECT_EQ(form.Image1->cursor().hotSpot(), link.hotSpot());
    // Equal cache keys mean that both cursors share one pixmap, which is stronger than two
    // pictures that merely look alike.
    EXPECT_EQ(form.Image1->cursor().pixmap().cacheKey(), link.pixmap().cacheKey());
}

TEST_F(Form1Test, ShowsCentredOnTheScreen)
{
    form.showCentred();
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // Integer centres are rounded, so a distance of one pixel is accepted, counted over both axes
    // together.
    EXPECT_LE((form.geometry().center() - screenCentre).manhattanLength(), 1);
}

TEST_F(Form1Test, TheWindowShowsItsPicturesAtTheirNaturalSize)
{
    // QImage equality also compares the pixel format, so both sides are brought to ARGB32 before
    // their contents are compared.
    EXPECT_EQ(form.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(QStringLiteral(":/pictures/icon.ico")).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(form.Image2->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(28, 26));
    EXPECT_FALSE(form.Image2->hasScaledContents());

    // The background is drawn once from the corner, not tiled: a window larger than the
    // picture shows the plain window colour beyond its right edge.
    form.setFixedSize(600, 324);
    // Row 5 lies above the topmost controls, which begin at y 8, so both probes read the
    // background and not a control.
    const QImage shot = form.grab().toImage();
    const QImage plaster(QStringLiteral(":/pictures/background.jpg"));
    // The probes rest on this width: x 500 lies inside the 528 pixels of the picture and x 590
    // beyond them. The test ends here if the picture did not load, before a pixel is read from it.
    ASSERT_EQ(plaster.width(), 528);
    EXPECT_EQ(shot.pixel(500, 5), plaster.pixel(500, 5));
    EXPECT_EQ(shot.pixelColor(590, 5), form.palette().color(QPalette::Window));
}

TEST_F(Form1Test, LockingDisablesExactlyTheEditingControlsAndLeavesStopAsItWas)
{
    // Both states of Command3 are tried, because with just one of them a lock that always set that
    // state would pass unnoticed.
    for (bool stopEnabled : {false, true}) {
        form.Command3->setEnabled(stopEnabled);
        form.LockControls();
        const auto once = enabledStates();
        // A second lock must change nothing, so callers need not track whether the controls are
        // locked already.
        form.LockControls();
        EXPECT_EQ(enabledStates(), once);
        for (const auto& [name, enabled] : once) {
            if (name == "Command3")
                EXPECT_EQ(enabled, stopEnabled);
            else
                EXPECT_EQ(enabled, !LockedByARun.count(name)) << name;
        }
        // Unlocks the controls so that the next round starts from an unlocked window. Command3 is
        // disabled by this too, but the loop sets it again first thing.
        form.UnlockControls();
    }
}

TEST_F(Form1Test, UnlockingEnablesTheEditingControlsAndDisablesStop)
{
    form.LockControls();
    // Locking does not touch Command3, so it is enabled separately, as in a run. Otherwise it
    // would be disabled from the start and the unlock would prove nothing about it.
    form.setStopEnabled(true);

    form.UnlockControls();
    const auto once = enabledStates();
    form.UnlockControls();

    EXPECT_EQ(enabledStates(), once);
    for (const auto& [name, enabled] : once) EXPECT_EQ(enabled, name != "Command3") << name;
}

TEST_F(Form1Test, SizeFieldsRefuseASecondTypedCharacterButKeepAWrite)
{
    showActive();
    for (TextBox* field : {form.Text7, form.Text8, form.Text9}) {
        field->setFocus();
        // Moves the cursor to the end without selecting. With the text selected, the typed 7 would
        // replace the old character instead of being one too many.
        field->end(false);
        QTest::keyClicks(field, QStringLiteral("7"));
        EXPECT_EQ(field->text().size(), 1);
        // The limit holds for typing only: the two characters of "10" written by code are kept
        // whole.
        field->setText(QStringLiteral("10"));
        EXPECT_EQ(field->text(), QStringLiteral("10"));
    }
    for (TextBox* field : {form.Text1, form.Text2, form.Text3, form.Text4, form.Text5, form.Text6, form.Text11,
                           form.Text12}) {
        field->setFocus();
        field->end(false);
        QTest::keyClicks(field, QStringLiteral("xyz"));
        EXPECT_TRUE(field->text().endsWith(QStringLiteral("xyz")));
        // A typing limit of 0 stands for no limit, as the accepted "xyz" shows.
        EXPECT_EQ(field->typingLimit(), 0);
    }
}

TEST_F(Form1Test, ATypedFaceNameGoesIntoThePageUnchanged)
{
    showActive();
    // With the present face selected, the typed name replaces it instead of being added to it. The
    // name is deliberately not one of the listed faces.
    form.Combo1->lineEdit()->selectAll();
    QTest::keyClicks(form.Combo1->lineEdit(), QStringLiteral("Georgia Pro"));
    form.Command1->setFocus();
    EXPECT_EQ(form.fieldTexts().face, "Georgia Pro");
}

TEST_F(Form1Test, GoWritesThePageFromTheFieldsCountingDownInTheCaption)
{
    services.textFiles.files["/opt/quire/input.txt"] = "One\r\nTwo";
    std::vector<std::string> captions;
    bool lockedDuringRun = false;
    services.eventPump.onPump = [&](int) {
        // Assigned anew at every pump, so the check after the run speaks for the last one.
        // Command3 must be enabled at the same moment as the editing controls are locked.
        lockedDuringRun = !form.Command1->isEnabled() && !form.Text1->isEnabled() && form.Command3->isEnabled();
        captions.push_back(form.caption());
    };

    form.Command1->click();

    // The existence check comes first because operator[] on the next line would add an empty page
    // for a missing key and hide the real failure.
    ASSERT_TRUE(services.textFiles.files.count("/opt/quire/output.html"));
    const std::string& page = services.textFiles.files["/opt/quire/output.html"];
    // The second source line is joined to the first with a <br> and begins with the five
    // non-breaking spaces that Text1 holds by default.
    EXPECT_NE(page.find("One\r\n<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Two</font></p>"), std::string::npos);
    EXPECT_NE(page.find(" background='bgr.jpg'>"), std::string::npos);
    EXPECT_NE(page.find("face='Verdana'"), std::string::npos);
    EXPECT_TRUE(lockedDuringRun);
    // Two source lines give two pumps. The first still sees the idle caption, the second the
    // countdown; the idle caption is back once the run has ended.
    EXPECT_EQ(captions, (std::vector<std::string>{"Quire™", "0 - 1"}));
    EXPECT_EQ(form.Label3->caption(), QString::fromUtf8("Готово..."));
    EXPECT_EQ(form.caption(), "Quire™");
    EXPECT_EQ(enabledStates().at("Command1"), true);
    EXPECT_FALSE(form.Command3->isEnabled());
    EXPECT_EQ(services.beeper.count, 1);
}

TEST_F(Form1Test, StopDuringARunWritesNothingAndReturnsToIdle)
{
    services.textFiles.files["/opt/quire/input.txt"] = "A\r\nB\r\nC";
    services.eventPump.onPump = [&](int pass) {
        // The click lands inside the run, at its first pump. QPushButton::click() does nothing on
        // a disabled button, so this also needs Command3 to be enabled before that pump.
        if (pass == 1) form.Command3->click();
    };

    form.Command1->click();

    // Ends the test when the number of messages is wrong, because the lines below index the first
    // one.
    ASSERT_EQ(services.messageBox.calls.size(), 1u);
    EXPECT_EQ(services.messageBox.calls[0].prompt, "Конвертация прервана!");
    EXPECT_EQ(services.messageBox.calls[0].style, 48);
    EXPECT_EQ(services.messageBox.calls[0].title, "Warning!");
    EXPECT_FALSE(services.textFiles.files.count("/opt/quire/output.html"));
    EXPECT_EQ(form.caption(), "Quire™");
    EXPECT_TRUE(form.runState().Stopped);
    // A stopped run also lets go of the source and of the half-built page, so neither text is left
    // over in the idle window.
    EXPECT_TRUE(form.runState().SourceText.empty());
    EXPECT_TRUE(form.runState().PageHtml.empty());
    EXPECT_TRUE(form.Command1->isEnabled());
}

TEST_F(Form1Test, ClosingDuringARunAsksAndNoKeepsTheWindowAndTheRun)
{
    showActive();
    services.textFiles.files["/opt/quire/input.txt"] = "A\r\nB";
    // The answer is queued before the run, since the question is asked and answered inside
    // form.close(), in the middle of the click on Command1.
    services.messageBox.answers.push_back(button_code::No);
    // Starts as true so that the test also fails if the pump hook never gets to close the window.
    bool closed = true;
    services.eventPump.onPump = [&](int pass) {
        if (pass == 1) closed = form.close();
    };

    form.Command1->click();

    EXPECT_FALSE(closed);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(services.messageBox.calls.size(), 1u);
    EXPECT_EQ(services.messageBox.calls[0].prompt, "Конвертация не завершена!\r\nОстановить и выйти?");
    // Refusing to quit does not stop the run: it carries on after the pump and still writes its
    // page.
    EXPECT_TRUE(services.textFiles.files.count("/opt/quire/output.html"));
}

TEST_F(Form1Test, ClosingWhileIdleAsksNothing)
{
    showActive();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(services.messageBox.calls.empty());
}

TEST_F(Form1Test, AnExistingPageIsKeptWhenTheUserSaysNo)
{
    services.textFiles.files["/opt/quire/input.txt"] = "A";
    services.textFiles.files["/opt/quire/output.html"] = "old page";
    // Queued for the question about replacing the page, the one message this run shows.
    services.messageBox.answers.push_back(button_code::No);

    form.Command1->click();

    ASSERT_EQ(services.messageBox.calls.size(), 1u);
    EXPECT_EQ(services.messageBox.calls[0].prompt,
              "Файл /opt/quire/output.html уже существует!\r\nЗаменить его?");
    EXPECT_EQ(services.messageBox.calls[0].style, 52);
    EXPECT_EQ(services.textFiles.files["/opt/quire/output.html"], "old page");
    // The label reports that the run has ended, not that a page was written: it shows the same
    // caption although the old page was kept.
    EXPECT_EQ(form.Label3->caption(), QString::fromUtf8("Готово..."));
    EXPECT_TRUE(form.Text1->isEnabled());
}

TEST_F(Form1Test, AMissingSourceIsReportedAndTheWindowIsIdleAgain)
{
    // No source was put into the file store, so the run fails on its very first file.
    form.Command1->click();

    ASSERT_EQ(services.messageBox.calls.size(), 1u);
    EXPECT_EQ(services.messageBox.calls[0].prompt, "Файл не найден!\r\n/opt/quire/input.txt");
    // The failed run must take the same way back as a finished one: the editing controls enabled
    // again and Command3 disabled, or the user could not correct the path and retry.
    for (const auto& [name, enabled] : enabledStates()) EXPECT_EQ(enabled, name != "Command3") << name;
    EXPECT_TRUE(form.runState().Stopped);
}

}  // namespace
}  // namespace quire

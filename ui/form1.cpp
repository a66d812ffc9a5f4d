/*
 * Builds the window from the rows of design() and joins it to run_, which does the work behind the
 * GO and Stop clicks and the closing of the window. A row reaches its control through a pointer to
 * a Form1 member, and std::visit picks the treatment for that kind of control. The same rows serve
 * to load the design, chain the tab stops, connect handlers, collect the page's fields and lock
 * the controls, so a change to a row can reach all of these. The control pointers must be set
 * before loadDesign, which dereferences every row's.
 */
#include "ui/form1.h"

#include "core/design_fields.h"
#include "core/page_format.h"
#include "platform/qt/utf8_text.h"
#include "ui/accessible_controls.h"
#include "ui/default_paths.h"
#include "ui/palette_colour.h"
#include "ui/pictures.h"
#include "ui/stale_click_filter.h"
#include "ui/window_fonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <variant>
#include <vector>

namespace quire {
namespace {

// The design measures in twips, 15 to a pixel, so the client area is 7815 / 15 = 521 by 4860 / 15
// = 324 pixels.
constexpr int TwipsPerPixel = 15;
constexpr int ClientWidth = 7815 / TwipsPerPixel;
constexpr int ClientHeight = 4860 / TwipsPerPixel;

// One handler for each kind of control, for std::visit over a row's member.
template <typename... Kinds>
struct EachKind : Kinds... {
    using Kinds::operator()...;
};
// Clang before 17 deduces no aggregate's arguments from its initialiser by itself.
template <typename... Kinds>
EachKind(Kinds...) -> EachKind<Kinds...>;

QFont designFont(DesignFont font)
{
    switch (font) {
    case DesignFont::Bold:
        return window_fonts::bold();
    case DesignFont::Link: {
        QFont link = window_fonts::verdanaBold(8.25);
        link.setUnderline(true);
        return link;
    }
    case DesignFont::Product:
        return window_fonts::verdanaBold(14.25);
    case DesignFont::Credit:
        return window_fonts::verdanaBold(8.25);
    case DesignFont::Window:
        break;
    }
    return window_fonts::standard();
}

// The text the row's control starts with: its page field's design value, or its own.
QString designText(const ControlRow& row)
{
    // A row without a page field brings its own text. The design values are built on the first
    // call that needs them and kept for later rows.
    if (!row.field) return row.text;
    static const FieldTexts design = designFieldTexts();
    return fromUtf8(design.*row.field);
}

// Puts the row's control into its design state: font, colour, text and picture, then its place.
void loadControl(const ControlRow& row, const Form1& form)
{
    QWidget& control = *row.in(form);
    // The font is set before the caption further down, because a label sizes itself to its text. A
    // row with DesignFont::Window gets no font here and keeps the one it inherits.
    if (row.font != DesignFont::Window) control.setFont(designFont(row.font));
    if (row.textColour) setPaletteColour(control, QPalette::WindowText, *row.textColour);
    if (row.pointer) control.setCursor(row.pointer());
    control.setAccessibleName(row.accessibleName);
    control.setToolTip(row.toolTip);
    // Fractions of a pixel are dropped: 100 twips become 6 pixels.
    const QRect pixels(row.twips.left / TwipsPerPixel, row.twips.top / TwipsPerPixel,
                       row.twips.width / TwipsPerPixel, row.twips.height / TwipsPerPixel);
    // The type of the member pointer held by the row chooses the lambda. There is no catch-all
    // here, so a new kind of control does not compile until it has a lambda of its own.
    std::visit(EachKind{
                   [&](QPushButton* const Form1::*member) {
                       QPushButton& button = *(form.*member);
                       button.setText(row.text);
                       button.setFocusPolicy(Qt::StrongFocus);
                       button.setAutoDefault(false);
                       button.setGeometry(pixels);
                   },
                   [&](TextBox* const Form1::*member) {
                       TextBox& box = *(form.*member);
                       box.loadDesignText(designText(row));
                       // Only a box that feeds a page field gets a limit, since pageFieldRow looks
                       // it up by that field.
                       if (row.field) box.setTypingLimit(static_cast<int>(pageFieldRow(row.field).lengthLimit));
                       box.setGeometry(pixels);
                   },
                   [&](ComboBox* const Form1::*member) {
                       ComboBox& list = *(form.*member);
                       list.addItems(row.entries);
                       // The entries have to be in the list already: findText gives -1 for a face
                       // it does not find, and setCurrentIndex(-1) leaves no entry chosen.
                       list.setCurrentIndex(list.findText(designText(row)));
                       // Its edit box is a control of its own to a screen reader.
                       list.lineEdit()->setAccessibleName(row.accessibleName);
                       list.setGeometry(pixels);
                   },
                   // Labels size themselves to their caption: only their corner comes from the design.
                   [&](Label* const Form1::*member) {
                       Label& label = *(form.*member);
                       label.setCaption(row.text);
                       label.setNameWhileEmpty(row.accessibleName);
                       label.setLink(row.link);
                       label.move(pixels.topLeft());
                   },
                   [&](Image* const Form1::*member) {
                       Image& image = *(form.*member);
                       if (row.picture) image.setPixmap(row.picture());
                       image.setGeometry(pixels);
                   },
               },
               row.member);
    if (row.run == DuringRun::Stop) control.setEnabled(false);
    // The small buttons sit in their field's bottom-right corner, drawn over it.
    if (row.drawnOver) control.raise();
}

}  // namespace

// The order matters. The design is loaded before the handlers are connected, so starting texts
// call none of them, and Form_Load reads texts and cursors that loadDesign has set. By the time
// Form_Load writes the two paths, the handlers are connected.
Form1::Form1(const Toolkit& toolkit) : QWidget(nullptr), toolkit_(toolkit), run_(*this, toolkit), title_(*this)
{
    installAccessibleControls();
    loadDesign();
    encodingMenu_ = new SourceEncodingMenu(*Text2);
    setTabOrder();
    connectHandlers();
    acceptFileDrops();
    connectKeyboard();
    Form_Load();
    describeSteppers();
    Command1->setFocus();
}

void Form1::loadDesign()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(window_fonts::standard());
    setCaption(run_text::IdleCaption);
    setWindowIcon(QIcon(pictures::icon()));
    background_ = pictures::background();
    for (const ControlRow& row : design()) loadControl(row, *this);
}

// Sorts the stops by their tab number and links neighbours: stops a, b, c give the pairs (a, b)
// and (b, c). With fewer than two stops the loop does nothing. Tab numbers should differ, as the
// sort promises no order between equal ones.
void Form1::setTabOrder()
{
    std::vector<const ControlRow*> stops;
    for (const ControlRow& row : design())
        if (row.tab != NoTabStop) stops.push_back(&row);
    std::ranges::sort(stops, {}, &ControlRow::tab);
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1]->in(*this), stops[i]->in(*this));
}

void Form1::connectHandlers()
{
    for (const ControlRow& row : design()) {
        if (!row.handler) continue;
        const auto handler = row.handler;
        std::visit(EachKind{
                       [&](QPushButton* const Form1::*button) {
                           connect(this->*button, &QPushButton::clicked, this, handler);
                       },
                       [&](TextBox* const Form1::*box) { connect(this->*box, &TextBox::change, this, handler); },
                       [&](ComboBox* const Form1::*list) { connect(this->*list, &ComboBox::click, this, handler); },
                       // Labels and pictures: a click.
                       [&](auto picture) { connect(this->*picture, &ClickableLabel::clicked, this, handler); },
                   },
                   row.member);
    }
    new StaleClickFilter(Command3);  // a click on the greyed Stop stops nothing once it is enabled
}

// Sets what depends on the running program or on another control. BackgroundAttr is worked out
// from the design text of Text11, and Image1 borrows the cursor that Label4 got from its row, so
// both need loadDesign first.
void Form1::Form_Load()
{
    Image2->setCursor(Qt::WhatsThisCursor);
    const DefaultPaths paths = defaultPaths(toolkit_.programFolder);
    Text2->setTextUtf8(paths.source);
    Text3->setTextUtf8(paths.page);
    Image1->setCursor(Label4->cursor());
    BackgroundAttr = backgroundAttribute(Text11->textUtf8());
    colourDialog_.CustomColors.fill(0);
}

void Form1::showCentred()
{
    // The client area is centred: the frame is the desktop's, and unknown until shown.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen));
    show();
}

// Reads the fields as they stand in the controls now. A row of another kind falls to the empty
// lambda and leaves its field as FieldTexts made it; if two rows named the same field, the later
// would win.
FieldTexts Form1::fieldTexts() const
{
    FieldTexts texts;
    for (const ControlRow& row : design()) {
        if (!row.field) continue;
        std::visit(EachKind{
                       [&](TextBox* const Form1::*box) { texts.*row.field = (this->*box)->textUtf8(); },
                       [&](ComboBox* const Form1::*list) { texts.*row.field = (this->*list)->currentText().toStdString(); },
                       [](auto) {},
                   },
                   row.member);
    }
    return texts;
}

std::string Form1::sourcePath() const
{
    return Text2->textUtf8();
}

std::string Form1::outputPath() const
{
    return Text3->textUtf8();
}

// BackgroundAttr is passed as last stored, not worked out from Text11 here, so code that changes
// the picture has to keep it in step. encodingMenu_ must exist, which holds once the constructor
// has made it.
RunRequest Form1::request() const
{
    return RunRequest{
        .sourcePath = sourcePath(),
        .pagePath = outputPath(),
        .fields = fieldTexts(),
        .backgroundAttr = BackgroundAttr,
        .sourceEncoding = encodingMenu_->chosen(),
        .plainText = encodingMenu_->plainText(),
    };
}

void Form1::setStatusCaption(const std::string& caption)
{
    Label3->setCaptionUtf8(caption);
}

void Form1::setCaption(std::string_view caption)
{
    title_.set(caption);
}

void Form1::setStopEnabled(bool enabled)
{
    // Enabling comes first, because Qt gives no focus to a disabled widget.
    Command3->setEnabled(enabled);
    // The run has begun: Space and Return now reach Stop without a Tab first.
    if (enabled) Command3->setFocus();
}

// Rows marked neither Locked nor Stop keep their state during a run. Disabling the control that
// has the focus makes Qt move the focus away.
void Form1::LockControls()
{
    for (const ControlRow& row : design())
        if (row.run == DuringRun::Locked) row.in(*this)->setEnabled(false);
}

// Besides undoing LockControls it greys Stop again, the state loadControl gave it. Every Locked
// control ends up enabled, whatever it was before the run.
void Form1::UnlockControls()
{
    for (const ControlRow& row : design()) {
        if (row.run == DuringRun::Locked) row.in(*this)->setEnabled(true);
        if (row.run == DuringRun::Stop) row.in(*this)->setEnabled(false);
    }
}

void Form1::Command1_Click()
{
    // Remembered before anything moves the focus, as locking the controls and enabling Stop both
    // do. The QPointer turns null if the widget is destroyed in the meantime, and is null from the
    // start if nothing had the focus.
    const QPointer<QWidget> focused = focusWidget();
    statusAsPlainCaption();
    focusForRun();
    run_.Command1_Click();
    focusAfterRun(focused);
}

void Form1::Command3_Click()
{
    run_.Command3_Click();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing goes ahead unless Form_Unload sets Cancel; an ignored event leaves the window open.
    bool Cancel = false;
    run_.Form_Unload(Cancel);
    if (Cancel)
        event->ignore();
    else
        event->accept();
}

void Form1::paintEvent(QPaintEvent*)
{
    // Drawn once from the corner: a palette brush would tile the picture.
    QPainter painter(this);
    // Any client area beyond the picture keeps the plain window colour, and a null pixmap draws
    // nothing.
    painter.drawPixmap(0, 0, background_);
}

}  // namespace quire

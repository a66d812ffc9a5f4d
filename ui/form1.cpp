#include "ui/form1.h"

#include "core/page_format.h"
#include "core/settings.h"
#include "platform/qt/colour_value.h"
#include "platform/qt/utf8_text.h"
#include "ui/adjuster_texts.h"
#include "ui/default_paths.h"
#include "ui/pictures.h"
#include "ui/window_fonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <initializer_list>

namespace quire {
namespace {

constexpr int TwipsPerPixel = 15;
constexpr int ClientWidth = 7815 / TwipsPerPixel;
constexpr int ClientHeight = 4860 / TwipsPerPixel;
constexpr std::uint32_t Grey = 0x00808080;

const QStringList FontFaces{
    QStringLiteral("Arial"),       QStringLiteral("Arial Black"),   QStringLiteral("Arial Narrow"),
    QStringLiteral("Comic Sans MS"), QStringLiteral("Courier"),     QStringLiteral("Courier New"),
    QStringLiteral("Fixedsys"),    QStringLiteral("Garamond"),      QStringLiteral("Impact"),
    QStringLiteral("Tahoma"),      QStringLiteral("Times New Roman"), QStringLiteral("Verdana"),
};

void place(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

// Labels size themselves to their caption: only their corner comes from the design.
void place(Label* label, int left, int top)
{
    label->move(left / TwipsPerPixel, top / TwipsPerPixel);
}

// A setting shown as a caption: its ampersands (an address may hold some) are text, not access keys.
QString literalCaption(const char* setting)
{
    return fromUtf8(setting).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

Form1::Form1(const Toolkit& toolkit)
    : QWidget(nullptr),
      toolkit_(toolkit),
      run_(*this, toolkit),
      title_(*this),
      Command1(new QPushButton(this)),
      Command2(new QPushButton(this)),
      Command3(new QPushButton(this)),
      Command4(new QPushButton(this)),
      Command5(new QPushButton(this)),
      Command6(new QPushButton(this)),
      Command7(new QPushButton(this)),
      Command8(new QPushButton(this)),
      Command9(new QPushButton(this)),
      Command10(new QPushButton(this)),
      Text1(new TextBox(this)),
      Text2(new TextBox(this)),
      Text3(new TextBox(this)),
      Text4(new TextBox(this)),
      Text5(new TextBox(this)),
      Text6(new TextBox(this)),
      Text7(new TextBox(this)),
      Text8(new TextBox(this)),
      Text9(new TextBox(this)),
      Text11(new TextBox(this)),
      Text12(new TextBox(this)),
      Combo1(new ComboBox(this)),
      Label1(new Label(this)),
      Label2(new Label(this)),
      Label3(new Label(this)),
      Label4(new Label(this)),
      Label5(new Label(this)),
      Label6(new Label(this)),
      Label7(new Label(this)),
      Label8(new Label(this)),
      Image1(new Image(this)),
      Image2(new Image(this))
{
    loadDesign();
    placeControls();
    setTabOrder();
    connectHandlers();
    acceptFileDrops();
    Form_Load();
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

    for (QPushButton* button : {Command1, Command3}) button->setFont(window_fonts::bold());
    Command1->setText(QStringLiteral("GO"));
    Command2->setText(QStringLiteral("Browse"));
    Command3->setText(QStringLiteral("Stop"));
    Command3->setEnabled(false);
    for (QPushButton* button : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8,
                                Command9, Command10}) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
    }

    Text6->loadDesignText(QStringLiteral("#000000"));
    Text4->loadDesignText(fromUtf8("Автор"));
    Text7->loadDesignText(QStringLiteral("4"));
    Text5->loadDesignText(fromUtf8("Заголовок"));
    Text8->loadDesignText(QStringLiteral("5"));
    Text11->loadDesignText(fromUtf8(adjuster_text::DefaultPicture));
    Text12->loadDesignText(QStringLiteral("#000000"));
    Text9->loadDesignText(QStringLiteral("3"));
    Text1->loadDesignText(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"));
    for (TextBox* sizeField : {Text7, Text8, Text9}) sizeField->setTypingLimit(1);

    Combo1->addItems(FontFaces);
    Combo1->setCurrentIndex(static_cast<int>(FontFaces.size()) - 1);

    for (Label* label : {Label2, Label3, Label7, Label8, Label1}) label->setFont(window_fonts::bold());
    QFont link = window_fonts::verdanaBold(8.25);
    link.setUnderline(true);
    Label4->setFont(link);
    Label5->setFont(window_fonts::verdanaBold(14.25));
    Label6->setFont(window_fonts::verdanaBold(8.25));
    for (Label* label : {Label4, Label5, Label6}) setPaletteColour(*label, QPalette::WindowText, Grey);
    Label2->setCaption(fromUtf8("Исходный текст: каждый абзац в одну строку!"));
    Label7->setCaption(QStringLiteral("Font Size"));
    Label8->setCaption(QStringLiteral("Font Face"));
    Label1->setCaption(fromUtf8(adjuster_text::IndentPresent));
    Label4->setCaption(literalCaption(settings::HomePageAddress));
    Label5->setCaption(fromUtf8("QUIRE-PRESS™"));
    Label6->setCaption(literalCaption(settings::CreditLabel));
    Label3->setCaption(QString());
    Label4->setCursor(pictures::linkCursor());

    Image2->setPixmap(pictures::help());
    Image1->setPixmap(pictures::logo());
}

void Form1::placeControls()
{
    place(Text2, 120, 360, 6615, 375);
    place(Text3, 120, 840, 7575, 375);
    place(Text6, 240, 2280, 1215, 375);
    place(Text4, 1680, 1680, 5415, 375);
    place(Text7, 7200, 1680, 495, 375);
    place(Text5, 1680, 2280, 5415, 375);
    place(Text8, 7200, 2280, 495, 375);
    place(Text11, 1680, 2880, 2295, 375);
    place(Combo1, 4080, 2940, 1935, 315);
    place(Text12, 6120, 2880, 975, 375);
    place(Text9, 7200, 2880, 495, 375);
    place(Text1, 240, 3600, 7455, 375);

    place(Command1, 240, 1680, 1215, 375);
    place(Command2, 6720, 360, 975, 375);
    place(Command3, 240, 2880, 1215, 375);
    // The small buttons sit in their field's bottom-right corner, drawn over it.
    place(Command4, 1320, 2520, 135, 135);
    place(Command7, 7560, 1920, 135, 135);
    place(Command8, 7560, 2520, 135, 135);
    place(Command10, 3840, 3120, 135, 135);
    place(Command5, 6960, 3120, 135, 135);
    place(Command9, 7560, 3120, 135, 135);
    place(Command6, 7560, 3840, 135, 135);
    for (QPushButton* small : {Command4, Command7, Command8, Command10, Command5, Command9, Command6}) small->raise();

    place(Label2, 120, 120);
    place(Label3, 240, 1440);
    place(Label7, 6900, 1440);
    place(Label8, 4080, 2730);
    place(Label1, 240, 3360);
    place(Label4, 4200, 4080);
    place(Label5, 4200, 4320);
    place(Label6, 4995, 4605);

    place(Image2, 240, 4200, 480, 480);
    place(Image1, 3600, 4200, 420, 390);
}

void Form1::setTabOrder()
{
    const std::initializer_list<QWidget*> order{
        Command1, Command2, Text2,   Text3,     Text6,  Command4, Text4,  Text7,    Command7, Text5, Text8,
        Command8, Command3, Text11,  Command10, Combo1, Text12,   Command5, Text9, Command9, Text1, Command6,
    };
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (previous) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void Form1::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
    connect(Text1, &TextBox::change, this, &Form1::Text1_Change);
    connect(Text11, &TextBox::change, this, &Form1::Text11_Change);
    connect(Combo1, &ComboBox::click, this, &Form1::Combo1_Click);
    connect(Image2, &Image::clicked, this, &Form1::Image2_Click);
    connect(Label4, &Label::clicked, this, &Form1::Label4_Click);
    connect(Image1, &Image::clicked, this, &Form1::Image1_Click);
}

void Form1::Form_Load()
{
    Image2->setCursor(Qt::WhatsThisCursor);
    const DefaultPaths paths = defaultPaths(toolkit_.programFolder);
    Text2->setTextUtf8(paths.source);
    Text3->setTextUtf8(paths.page);
    Image1->setCursor(Label4->cursor());
    state_.start(Text11->textUtf8());
    colourDialog_.CustomColors.fill(0);
}

void Form1::showCentred()
{
    // The client area is centred: the frame is the desktop's, and unknown until shown.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen));
    show();
}

FieldTexts Form1::fieldTexts() const
{
    return FieldTexts{
        Text5->textUtf8(),  Text4->textUtf8(), Combo1->currentText().toStdString(),
        Text7->textUtf8(),  Text8->textUtf8(), Text9->textUtf8(),
        Text6->textUtf8(),  Text12->textUtf8(), Text1->textUtf8(),
    };
}

std::string Form1::sourcePath() const
{
    return Text2->textUtf8();
}

std::string Form1::outputPath() const
{
    return Text3->textUtf8();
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
    Command3->setEnabled(enabled);
}

void Form1::LockControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             Command1, Command2, Command4, Command5, Command6, Command7, Command8, Command9, Command10, Text1, Text2,
             Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text11, Text12, Combo1})
        control->setEnabled(false);
}

void Form1::UnlockControls()
{
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{
             Command4, Command5, Command6, Command7, Command8, Command9, Command10, Text1, Text2, Text3, Text4,
             Text5, Text6, Text7, Text8, Text9, Text11, Text12, Combo1})
        control->setEnabled(true);
    state_.releaseRunTexts();
}

void Form1::Command1_Click()
{
    run_.Command1_Click();
}

void Form1::Command3_Click()
{
    run_.Command3_Click();
}

void Form1::closeEvent(QCloseEvent* event)
{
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
    painter.drawPixmap(0, 0, background_);
}

}  // namespace quire

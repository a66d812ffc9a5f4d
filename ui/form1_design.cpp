// The rows of Form1's design.
#include "ui/form1_design.h"

#include "core/design_fields.h"
#include "core/settings.h"
#include "platform/qt/utf8_text.h"
#include "ui/adjuster_texts.h"
#include "ui/form1.h"
#include "ui/pictures.h"

namespace quire {
namespace {

// Its three colour bytes are equal, so the order of red and blue does not matter. The home page,
// product and credit labels use it.
constexpr std::uint32_t Grey = 0x00808080;

// A setting shown as a caption: its ampersands (an address may hold some) are text, not access keys.
QString literalCaption(const char* setting)
{
    // Qt takes a single ampersand in a caption as the mark of an access key and hides it, while a
    // doubled one is drawn as one character: "a&b" becomes "a&&b" and shows as "a&b". Only
    // captions that come from settings pass through here; a caption written straight into a row
    // would need its ampersands doubled by hand.
    return fromUtf8(setting).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

// Finds this row's control in the given form. A row stores a pointer to a member, not a widget, so
// the same table serves every Form1 that exists, and the result belongs to the form passed in.
// That form must have created its controls before the call, since the pointer is simply read out
// of it.
QWidget* ControlRow::in(const Form1& form) const
{
    // The variant holds a different member pointer type for each kind of control, and the generic
    // lambda is instantiated for each of them. The written return type is needed: std::visit
    // demands one common type from all alternatives, and here each control pointer converts to its
    // QWidget base.
    return std::visit([&](auto control) -> QWidget* { return form.*control; }, member);
}

// Describes each control in one row: where it lies, what it shows, which handler it has and how it
// behaves during a run. The rows hold data only and touch no widget; in() joins a row to a real
// form. Being a member of Form1, this function can name the controls and handlers whatever their
// access. The tab numbers run from 0 to 21 without gap or repeat over the buttons, fields and
// combo box, in an order unlike that of the rows, so a control put in between means renumbering
// those after it. Labels and images give no tab number.
std::span<const ControlRow> Form1::design()
{
    using enum DesignFont;
    using enum DuringRun;
    // Designated initialisers must follow the declaration order of ControlRow, and members left
    // out take their defaults. Twips are left, top, width and height, 1440 to the inch; at 96 dots
    // per inch GO's {240, 1680, 1215, 375} is 16, 112, 81 and 25 pixels. Each drawnOver button
    // fills the lower right corner of a field: Command4 ends at 1320 + 135 = 1455 and 2520 + 135 =
    // 2655, just where Text6 ends (240 + 1215, 2280 + 375), so the two must be moved together.
    // Rows without text carry an accessibleName, since a screen reader would have no caption to
    // read.
    static const ControlRow rows[] = {
        {.name = "Command1", .member = &Form1::Command1, .text = QStringLiteral("GO"),
         .twips = {240, 1680, 1215, 375}, .font = Bold, .tab = 0, .run = Locked, .handler = &Form1::Command1_Click},
        {.name = "Command2", .member = &Form1::Command2, .text = QStringLiteral("Browse"),
         .twips = {6720, 360, 975, 375}, .tab = 1, .run = Locked, .handler = &Form1::Command2_Click},
        {.name = "Command3", .member = &Form1::Command3, .text = QStringLiteral("Stop"),
         .twips = {240, 2880, 1215, 375}, .font = Bold, .tab = 12, .run = Stop, .handler = &Form1::Command3_Click},
        {.name = "Command4", .member = &Form1::Command4, .twips = {1320, 2520, 135, 135}, .tab = 5, .drawnOver = true,
         .run = Locked, .handler = &Form1::Command4_Click,
         .accessibleName = fromUtf8("Цвет заголовка: выбрать"), .toolTip = fromUtf8("Цвет…")},
        {.name = "Command5", .member = &Form1::Command5, .twips = {6960, 3120, 135, 135}, .tab = 17, .drawnOver = true,
         .run = Locked, .handler = &Form1::Command5_Click,
         .accessibleName = fromUtf8("Цвет текста: выбрать"), .toolTip = fromUtf8("Цвет…")},
        {.name = "Command6", .member = &Form1::Command6, .twips = {7560, 3840, 135, 135}, .tab = 21, .drawnOver = true,
         .run = Locked, .handler = &Form1::Command6_Click,
         .accessibleName = fromUtf8("Отступ: ещё один пробел"), .toolTip = fromUtf8("Ещё один пробел")},
        {.name = "Command7", .member = &Form1::Command7, .twips = {7560, 1920, 135, 135}, .tab = 8, .drawnOver = true,
         .run = Locked, .handler = &Form1::Command7_Click,
         .accessibleName = fromUtf8("Размер автора +1"), .toolTip = fromUtf8("Размер +1")},
        {.name = "Command8", .member = &Form1::Command8, .twips = {7560, 2520, 135, 135}, .tab = 11, .drawnOver = true,
         .run = Locked, .handler = &Form1::Command8_Click,
         .accessibleName = fromUtf8("Размер заголовка +1"), .toolTip = fromUtf8("Размер +1")},
        {.name = "Command9", .member = &Form1::Command9, .twips = {7560, 3120, 135, 135}, .tab = 19, .drawnOver = true,
         .run = Locked, .handler = &Form1::Command9_Click,
         .accessibleName = fromUtf8("Размер текста +1"), .toolTip = fromUtf8("Размер +1")},
        {.name = "Command10", .member = &Form1::Command10, .twips = {3840, 3120, 135, 135}, .tab = 14,
         .drawnOver = true, .run = Locked, .handler = &Form1::Command10_Click,
         .accessibleName = fromUtf8("Картинка фона: убрать или вернуть"),
         .toolTip = fromUtf8("Картинка фона: убрать или вернуть")},

        {.name = "Text1", .member = &Form1::Text1, .twips = {240, 3600, 7455, 375}, .tab = 20,
         .field = &FieldTexts::indent, .run = Locked, .handler = &Form1::Text1_Change,
         .accessibleName = fromUtf8("Отступ абзаца")},
        {.name = "Text2", .member = &Form1::Text2, .twips = {120, 360, 6615, 375}, .tab = 2, .run = Locked,
         .accessibleName = fromUtf8("Исходный текст")},
        {.name = "Text3", .member = &Form1::Text3, .twips = {120, 840, 7575, 375}, .tab = 3, .run = Locked,
         .accessibleName = fromUtf8("Страница"),
         .toolTip = fromUtf8("Страница: файл HTML, который будет записан")},
        {.name = "Text4", .member = &Form1::Text4, .twips = {1680, 1680, 5415, 375},
         .tab = 6, .field = &FieldTexts::author, .run = Locked,
         .accessibleName = fromUtf8("Автор")},
        {.name = "Text5", .member = &Form1::Text5, .twips = {1680, 2280, 5415, 375},
         .tab = 9, .field = &FieldTexts::title, .run = Locked,
         .accessibleName = fromUtf8("Заголовок")},
        {.name = "Text6", .member = &Form1::Text6, .twips = {240, 2280, 1215, 375},
         .tab = 4, .field = &FieldTexts::headingColour, .run = Locked,
         .accessibleName = fromUtf8("Цвет заголовка"),
         .toolTip = fromUtf8("Цвет автора, заголовка и черты в конце: #RRGGBB")},
        {.name = "Text7", .member = &Form1::Text7, .twips = {7200, 1680, 495, 375},
         .tab = 7, .field = &FieldTexts::authorSize, .run = Locked,
         .accessibleName = fromUtf8("Размер автора")},
        {.name = "Text8", .member = &Form1::Text8, .twips = {7200, 2280, 495, 375},
         .tab = 10, .field = &FieldTexts::titleSize, .run = Locked,
         .accessibleName = fromUtf8("Размер заголовка")},
        {.name = "Text9", .member = &Form1::Text9, .twips = {7200, 2880, 495, 375},
         .tab = 18, .field = &FieldTexts::bodySize, .run = Locked,
         .accessibleName = fromUtf8("Размер текста")},
        {.name = "Text11", .member = &Form1::Text11, .text = fromUtf8(DesignPictureName),
         .twips = {1680, 2880, 2295, 375}, .tab = 13, .run = Locked, .handler = &Form1::Text11_Change,
         .accessibleName = fromUtf8("Картинка фона"),
         .toolTip = fromUtf8("Картинка фона: имя файла относительно папки страницы")},
        {.name = "Text12", .member = &Form1::Text12, .twips = {6120, 2880, 975, 375}, .tab = 16,
         .field = &FieldTexts::textColour, .run = Locked,
         .accessibleName = fromUtf8("Цвет текста"), .toolTip = fromUtf8("Цвет текста абзацев: #RRGGBB")},

        {.name = "Combo1", .member = &Form1::Combo1,
         .entries = {QStringLiteral("Arial"), QStringLiteral("Arial Black"), QStringLiteral("Arial Narrow"),
                     QStringLiteral("Comic Sans MS"), QStringLiteral("Courier"), QStringLiteral("Courier New"),
                     QStringLiteral("Fixedsys"), QStringLiteral("Garamond"), QStringLiteral("Impact"),
                     QStringLiteral("Tahoma"), QStringLiteral("Times New Roman"), QStringLiteral("Verdana")},
         .twips = {4080, 2940, 1935, 315}, .tab = 15, .field = &FieldTexts::face, .run = Locked,
         .handler = &Form1::Combo1_Click,
         .accessibleName = fromUtf8("Шрифт")},

        {.name = "Label1", .member = &Form1::Label1, .text = fromUtf8(adjuster_text::IndentPresent),
         .twips = {240, 3360, 4335, 195}, .font = Bold},
        {.name = "Label2", .member = &Form1::Label2, .text = fromUtf8("Исходный текст: каждый абзац в одну строку!"),
         .twips = {120, 120, 4200, 195}, .font = Bold},
        {.name = "Label3", .member = &Form1::Label3, .twips = {240, 1440, 75, 195}, .font = Bold,
         .handler = &Form1::Label3_Click,
         .accessibleName = fromUtf8("Состояние")},
        {.name = "Label4", .member = &Form1::Label4, .text = literalCaption(settings::HomePageAddress),
         .twips = {4200, 4080, 2265, 195}, .font = Link, .textColour = Grey, .pointer = pictures::linkCursor,
         .handler = &Form1::Label4_Click, .link = true},
        {.name = "Label5", .member = &Form1::Label5, .text = fromUtf8("QUIRE-PRESS™"),
         .twips = {4200, 4320, 3480, 345}, .font = Product, .textColour = Grey},
        {.name = "Label6", .member = &Form1::Label6, .text = literalCaption(settings::CreditLabel),
         .twips = {4995, 4605, 2685, 195}, .font = Credit, .textColour = Grey},
        {.name = "Label7", .member = &Form1::Label7, .text = QStringLiteral("Font Size"),
         .twips = {6900, 1440, 810, 195}, .font = Bold},
        {.name = "Label8", .member = &Form1::Label8, .text = QStringLiteral("Font Face"),
         .twips = {4080, 2730, 870, 195}, .font = Bold},

        {.name = "Image1", .member = &Form1::Image1, .twips = {3600, 4200, 420, 390}, .picture = pictures::logo,
         .handler = &Form1::Image1_Click,
         .accessibleName = fromUtf8("Логотип: домашняя страница")},
        {.name = "Image2", .member = &Form1::Image2, .twips = {240, 4200, 480, 480}, .picture = pictures::help,
         .handler = &Form1::Image2_Click,
         .accessibleName = fromUtf8("Справка"), .toolTip = fromUtf8("Справка (F1)")},
    };
    // The span takes its length from the array, so a new row needs no count changed elsewhere. It
    // owns nothing, but the array is static: it is built at the first call and stays until the
    // program ends, so callers may keep the span. Without static it would point at rows destroyed
    // on return.
    return rows;
}

}  // namespace quire

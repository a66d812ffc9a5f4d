#include "ui/control_hints.h"

#include "platform/qt/utf8_text.h"
#include "ui/form1.h"

#include <QLineEdit>

namespace quire {
namespace {

struct ControlHint {
    QWidget* control;
    const char* name;
    const char* toolTip;  ///< empty where the purpose stands beside the control
};

}  // namespace

void applyControlHints(Form1& f)
{
    const ControlHint hints[] = {
        {f.Command4, "Цвет заголовка: выбрать", "Цвет…"},
        {f.Command5, "Цвет текста: выбрать", "Цвет…"},
        {f.Command6, "Отступ: ещё один пробел", "Ещё один пробел"},
        {f.Command7, "Размер автора +1", "Размер +1"},
        {f.Command8, "Размер заголовка +1", "Размер +1"},
        {f.Command9, "Размер текста +1", "Размер +1"},
        {f.Command10, "Картинка фона: убрать или вернуть", "Картинка фона: убрать или вернуть"},
        {f.Text1, "Отступ абзаца", ""},
        {f.Text2, "Исходный текст", ""},
        {f.Text3, "Страница", "Страница: файл HTML, который будет записан"},
        {f.Text4, "Автор", ""},
        {f.Text5, "Заголовок", ""},
        {f.Text6, "Цвет заголовка", "Цвет автора, заголовка и черты в конце: #RRGGBB"},
        {f.Text7, "Размер автора", ""},
        {f.Text8, "Размер заголовка", ""},
        {f.Text9, "Размер текста", ""},
        {f.Text11, "Картинка фона", "Картинка фона: имя файла относительно папки страницы"},
        {f.Text12, "Цвет текста", "Цвет текста абзацев: #RRGGBB"},
        {f.Combo1, "Шрифт", ""},
        {f.Image1, "Логотип: домашняя страница", ""},
        {f.Image2, "Справка", "Справка (F1)"},
    };
    for (const ControlHint& hint : hints) {
        hint.control->setAccessibleName(fromUtf8(hint.name));
        hint.control->setToolTip(fromUtf8(hint.toolTip));
    }
    // The font list's edit box is a control of its own to a screen reader.
    f.Combo1->lineEdit()->setAccessibleName(f.Combo1->accessibleName());
    // The status line is empty between runs, and named by what it says during one.
    f.Label3->setNameWhileEmpty(fromUtf8("Состояние"));
}

}  // namespace quire

// What a screen reader hears of the window and what the pointer's tooltips say, from the
// design table's names and tooltips: every control is named, each one a user can reach by a
// name of its own, and the small buttons and the fields whose purpose stands nowhere beside
// them explain themselves.
#include "ui/form1_design.h"

#include "tests/support/form1_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gmock/gmock.h>

#include <set>

namespace quire {
namespace {

using test_support::Form1Fixture;

QString accessibleName(QObject* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

/// Every accessible object under the window, the parts of composite controls included.
void collect(QAccessibleInterface* face, std::vector<QAccessibleInterface*>& found)
{
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child) continue;
        found.push_back(child);
        collect(child, found);
    }
}

using Form1NamesTest = Form1Fixture;

TEST_F(Form1NamesTest, EveryControlHasAnAccessibleName)
{
    form.show();
    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), 32) << "ten buttons, eleven text boxes, the font list, eight labels, two pictures";
    for (QWidget* control : controls)
        EXPECT_FALSE(accessibleName(control).isEmpty()) << control->metaObject()->className() << " at "
                                                        << control->x() << "," << control->y();

    std::vector<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(&form), all);
    EXPECT_GE(all.size(), std::size_t(controls.size()));
    for (QAccessibleInterface* face : all) {
        if (face->state().invisible) continue;
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty())
            << "role " << face->role() << " of " << (face->object() ? face->object()->metaObject()->className() : "?");
    }
}

TEST_F(Form1NamesTest, EachControlAUserCanReachHasANameOfItsOwn)
{
    std::set<QString> names;
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->focusPolicy() == Qt::NoFocus) continue;
        const QString name = accessibleName(control);
        EXPECT_TRUE(names.insert(name).second) << name.toStdString() << " names two controls";
    }
    EXPECT_EQ(names.size(), 22u);
}

TEST_F(Form1NamesTest, SmallButtonsAndUnlabelledFieldsCarryARussianTooltip)
{
    const std::pair<QWidget*, const char*> tips[] = {
        {form.Command7, "Размер +1"},
        {form.Command8, "Размер +1"},
        {form.Command9, "Размер +1"},
        {form.Command4, "Цвет…"},
        {form.Command5, "Цвет…"},
        {form.Command10, "Картинка фона: убрать или вернуть"},
        {form.Command6, "Ещё один пробел"},
        {form.Text3, "Страница: файл HTML, который будет записан"},
        {form.Text6, "Цвет автора, заголовка и черты в конце: #RRGGBB"},
        {form.Text12, "Цвет текста абзацев: #RRGGBB"},
        {form.Text11, "Картинка фона: имя файла относительно папки страницы"},
        {form.Image2, "Справка (F1)"},
    };
    for (const auto& [control, tip] : tips) EXPECT_EQ(control->toolTip().toStdString(), tip) << accessibleName(control).toStdString();

    // What carries its purpose in its caption or beside it needs none.
    for (QWidget* control : std::initializer_list<QWidget*>{form.Command1, form.Command2, form.Command3, form.Text2,
                                                             form.Text4, form.Text7, form.Combo1, form.Text1})
        EXPECT_TRUE(control->toolTip().isEmpty()) << accessibleName(control).toStdString();
}

TEST_F(Form1NamesTest, CaptionedControlsAreNamedByWhatTheyShow)
{
    EXPECT_EQ(accessibleName(form.Command1), QStringLiteral("GO"));
    EXPECT_EQ(accessibleName(form.Command3), QStringLiteral("Stop"));
    EXPECT_EQ(accessibleName(form.Label7), QStringLiteral("Font Size"));
    EXPECT_EQ(accessibleName(form.Label4), form.Label4->text()) << "the home page's address";

    // The status line, empty between runs, is named by what it says once it says something.
    EXPECT_EQ(accessibleName(form.Label3), QString::fromUtf8("Состояние"));
    services.textFiles.files["/opt/quire/input.txt"] = "One\r\nTwo";
    form.Command1->click();
    EXPECT_EQ(accessibleName(form.Label3), QString::fromUtf8("Готово..."));
    form.Label3->setCaption(QString());
    EXPECT_EQ(accessibleName(form.Label3), QString::fromUtf8("Состояние"));
}

}  // namespace
}  // namespace quire

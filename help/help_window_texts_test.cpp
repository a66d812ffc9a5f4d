// The help speaks of the window the user sees: every caption, design text and font the
// window shows can be found in it, so a renamed control cannot leave the help behind.
#include "ui/form1.h"

#include "tests/support/help_source.h"
#include "tests/support/scripted/scripted_toolkit.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace quire {
namespace {

using test_support::helpPages;
using test_support::helpSource;
using test_support::visibleText;

TEST(HelpWindowTexts, NamesEveryCaptionAndDesignTextOfTheWindow)
{
    ScriptedToolkit kit;
    const Toolkit toolkit = kit.toolkit();
    Form1 form(toolkit);
    std::vector<QString> shown{form.Command1->text(), form.Command2->text(), form.Command3->text(),
                               form.Label1->text(),   form.Label2->text(),   form.Label7->text(),
                               form.Label8->text(),   form.Text1->text(),    form.Text4->text(),
                               form.Text5->text(),    form.Text6->text(),    form.Text11->text(),
                               form.windowTitle()};
    for (int i = 0; i < form.Combo1->count(); ++i) shown.push_back(form.Combo1->itemText(i));
    form.Command6->click();  // the indent emptied: the indicator's other caption
    shown.push_back(form.Label1->text());
    for (const char* status : {run_text::Waiting, run_text::Done}) shown.push_back(QString::fromUtf8(status));

    std::string help;
    for (const std::string& page : helpPages()) help += visibleText(helpSource(page));
    for (const QString& text : shown) {
        ASSERT_FALSE(text.isEmpty());
        EXPECT_NE(help.find(text.toStdString()), std::string::npos) << text.toStdString();
    }
}

}  // namespace
}  // namespace quire

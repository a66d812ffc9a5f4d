// The help speaks of the program the user has: every caption, design text and font the
// window shows, every key it answers, every entry of its menu and every option of the
// command line can be found in it, so a renamed control or a new key cannot leave the help
// behind.
#include "doors/door_texts.h"
#include "ui/form1.h"

#include "tests/support/help_source.h"
#include "tests/support/scripted/scripted_toolkit.h"

#include <QApplication>
#include <QShortcut>

#include <regex>

#include <gtest/gtest.h>

namespace quire {
namespace {

using test_support::helpPages;
using test_support::helpSource;
using test_support::visibleText;

/// What a reader finds in the help: the visible text of every page.
std::string helpText()
{
    std::string help;
    for (const std::string& page : helpPages()) help += visibleText(helpSource(page));
    return help;
}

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

    const std::string help = helpText();
    for (const QString& text : shown) {
        ASSERT_FALSE(text.isEmpty());
        EXPECT_NE(help.find(text.toStdString()), std::string::npos) << text.toStdString();
    }
}

TEST(HelpWindowTexts, NamesEveryKeyAndMenuEntryOfTheWindow)
{
    ScriptedToolkit kit;
    const Toolkit toolkit = kit.toolkit();
    Form1 form(toolkit);
    std::vector<std::string> named{encoding_text::MenuTitle, encoding_text::Automatic};
    for (std::string_view encoding : ListedEncodings) named.emplace_back(encoding);
    const QList<QShortcut*> shortcuts = form.findChildren<QShortcut*>();
    ASSERT_FALSE(shortcuts.isEmpty());
    for (const QShortcut* shortcut : shortcuts) named.push_back(shortcut->key().toString().toStdString());

    const std::string help = helpText();
    for (const std::string& text : named) EXPECT_NE(help.find(text), std::string::npos) << text;
}

TEST(HelpWindowTexts, NamesEveryOptionOfTheCommandLineInBothLanguages)
{
    static const std::regex option("--[a-z][a-z-]*");
    const std::string help = helpText();
    for (const Language language : {Language::Russian, Language::English}) {
        const std::string text = helpText(language);
        std::size_t options = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it, ++options)
            EXPECT_NE(help.find(it->str()), std::string::npos) << it->str();
        EXPECT_GT(options, 10u) << "the options were not found in --help";
    }
}

}  // namespace
}  // namespace quire

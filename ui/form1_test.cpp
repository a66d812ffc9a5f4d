// The main window offscreen: its state right after start, the busy-state locking, and a GO
// through the real window with scripted services.
#include "ui/form1.h"

#include "core/page_format.h"
#include "platform/scripted/scripted_toolkit.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace quire {
namespace {

class Form1Test : public ::testing::Test {
protected:
    Form1Test()
    {
        services.textFiles.folders.insert(services.programFolder.folder);
    }

    ScriptedToolkit services;
    Toolkit toolkit = services.toolkit();
    Form1 form{toolkit};
};

TEST_F(Form1Test, StartsIdleWithTheDesignValuesAndTheDefaultPaths)
{
    form.show();
    QApplication::processEvents();

    EXPECT_EQ(form.caption(), "Quire™");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Quire™"));
    EXPECT_FALSE(form.Command3->isEnabled());
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.Command1, form.Command2, form.Command4, form.Command5, form.Command6, form.Command7, form.Command8,
             form.Command9, form.Command10, form.Text1, form.Text2, form.Text3, form.Text4, form.Text5, form.Text6,
             form.Text7, form.Text8, form.Text9, form.Text11, form.Text12, form.Combo1})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(form.Label3->caption(), QString());
    EXPECT_EQ(QApplication::focusWidget(), form.Command1);
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("Verdana"));
    EXPECT_EQ(form.sourcePath(), "/opt/quire/input.txt");
    EXPECT_EQ(form.outputPath(), "/opt/quire/output.html");

    EXPECT_EQ(form.state().LinesLeft, 1);
    EXPECT_TRUE(form.state().Stopped);
    EXPECT_EQ(form.state().BackgroundAttr, backgroundAttribute("bgr.jpg"));
}

TEST_F(Form1Test, GoWritesThePageFromTheFieldsAndReturnsToIdle)
{
    services.textFiles.files["/opt/quire/input.txt"] = "One\r\nTwo";

    form.Command1->click();

    ASSERT_TRUE(services.textFiles.files.count("/opt/quire/output.html"));
    const std::string& page = services.textFiles.files["/opt/quire/output.html"];
    EXPECT_NE(page.find("One\r\n<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Two</font></p>"), std::string::npos);
    EXPECT_NE(page.find(" background='bgr.jpg'>"), std::string::npos);
    EXPECT_EQ(form.Label3->caption(), QString::fromUtf8("Готово..."));
    EXPECT_EQ(form.caption(), "Quire™");
    EXPECT_TRUE(form.Command1->isEnabled());
    EXPECT_FALSE(form.Command3->isEnabled());
    EXPECT_EQ(services.beeper.count, 1);
}

}  // namespace
}  // namespace quire

// Browse: the dialog record it hands over at every opening, what it makes of the chosen path,
// and one run through Qt's real dialog.
#include "platform/qt/qt_open_file_dialog.h"
#include "tests/support/file_dialog_user.h"
#include "tests/support/form1_fixture.h"
#include "tests/support/scripted/scripted_toolkit.h"
#include "tests/support/temp_folder.h"
#include "ui/form1.h"
#include "ui/module1.h"

#include <QFileDialog>

#include <gtest/gtest.h>

namespace quire {
namespace {

using namespace std::string_literals;
using Module1::SourceDialog;

class Form1BrowseTest : public test_support::Form1Fixture {
protected:
    // Each test is a fresh start of the program, whose record starts zero-filled.
    Form1BrowseTest() { SourceDialog = OPENFILENAME{}; }

    /// Presses Browse; the scripted dialog picks the path, or cancels without one.
    void browse(std::optional<std::string> pick = std::nullopt)
    {
        if (pick) services.openFileDialog.answers.push_back(*pick);
        form.Command2->click();
    }
};

TEST_F(Form1BrowseTest, TheChosenPathGoesIntoText2AndThePagePathBesideItIntoText3)
{
    struct Case {
        std::string chosen, page;
    };
    const Case cases[] = {
        {"/books/novel.txt", "/books/novel.html"},
        {"/BOOKS/NOVEL.TXT", "/BOOKS/NOVEL.html"},  // the new extension is always lower case
        {"/books/novel.text", "/books/novel.html"},  // the name's last extension goes, whatever it is
        {"/books/readme", "/books/readme.html"},    // a name without one keeps every letter
        {"/books/a.md", "/books/a.html"},            // not the hidden ".html"
        {"/книги/роман.txt", "/книги/роман.html"},
        {"/книги/сказка", "/книги/сказка.html"},
        {"/книги/日記.txt", "/книги/日記.html"},    // no 8-bit code page holds these
        {"/ab", "/ab.html"},
    };
    for (const Case& c : cases) {
        browse(c.chosen);
        EXPECT_EQ(form.sourcePath(), c.chosen);
        EXPECT_EQ(form.outputPath(), c.page) << c.chosen;
        EXPECT_EQ(SourceDialog.lpstrFile, c.chosen) << "kept, cut at its first NUL";
    }
}

TEST_F(Form1BrowseTest, NoChoiceLeavesBothFieldsAsTheUserTypedThem)
{
    form.Text2->setTextUtf8("/typed/source");
    form.Text3->setTextUtf8("/typed/page");

    browse();                                          // Cancel
    browse("/" + std::string(4089, 'd') + "/x.txt");   // 4096 characters, longer than any path: the dialog fails

    EXPECT_EQ(services.openFileDialog.calls.size(), 2u);
    EXPECT_EQ(form.sourcePath(), "/typed/source");
    EXPECT_EQ(form.outputPath(), "/typed/page");
}

TEST_F(Form1BrowseTest, TheLongestPathLinuxTakesReachesBothFields)
{
    // PATH_MAX is 4096 bytes with the NUL: 4095 bytes of path, in ASCII or in two-byte letters.
    std::string cyrillic;
    while (cyrillic.size() < 4084) cyrillic += "д";
    for (const std::string& folder : {std::string(4084, 'd'), cyrillic}) {
        const std::string path = "/" + folder + "/novel.txt";
        ASSERT_EQ(path.size(), 4095u);
        browse(path);
        EXPECT_EQ(form.sourcePath(), path);
        EXPECT_EQ(form.outputPath(), "/" + folder + "/novel.html");
    }
}

TEST_F(Form1BrowseTest, EveryOpeningGetsItsMembersAfreshAndAnEmptyFileName)
{
    form.Text2->setTextUtf8("/typed/source.txt");
    browse("/books/novel.txt");
    browse();
    ASSERT_EQ(services.openFileDialog.calls.size(), 2u);
    for (const OPENFILENAME& handed : services.openFileDialog.calls) {
        EXPECT_EQ(handed.lStructSize, 76u);
        EXPECT_EQ(handed.hwndOwner, form.hWnd());
        EXPECT_EQ(handed.lpstrFilter, "Текстовые документы (*.txt)\0*.txt\0\0"s);
        EXPECT_EQ(handed.lpstrCustomFilter, std::string(256, '\0'));
        EXPECT_EQ(handed.nMaxCustFilter, 256u);
        EXPECT_EQ(handed.lpstrFile, std::string(4096, '\0')) << "neither the last pick nor Text2";
        EXPECT_EQ(handed.nMaxFile, 4096u);
        EXPECT_EQ(handed.lpstrFileTitle, std::string(256, '\0'));
        EXPECT_EQ(handed.nMaxFileTitle, 256u);
        EXPECT_EQ(handed.Flags, 4100u);
    }
    EXPECT_EQ(services.openFileDialog.calls[0].lpstrInitialDir, "/typed");
    EXPECT_EQ(services.openFileDialog.calls[1].lpstrInitialDir, "/books") << "where the last pick lies";
}

TEST_F(Form1BrowseTest, TheDialogIsOfferedTheFolderOfTheSourceFieldsText)
{
    struct Case {
        std::string source, folder;
    };
    const Case cases[] = {
        {"/books/novel.txt", "/books"},
        {"/nowhere/missing.txt", "/nowhere"},  // the dialog passes over a folder that is not there
        {"/novel.txt", "/"},
        {"novel.txt", "."},                    // where GO would look for it
        {"", ""},                              // none: the dialog starts in the documents folder
    };
    for (const Case& c : cases) {
        form.Text2->setTextUtf8(c.source);
        browse();
        EXPECT_EQ(services.openFileDialog.calls.back().lpstrInitialDir, c.folder) << c.source;
    }
}

TEST_F(Form1BrowseTest, WhatProgramNeverWritesStartsEmptyAndGoesOnFromLastOpening)
{
    browse("/books/novel.txt");
    browse();  // a Cancel writes nothing back
    SourceDialog.lpstrTitle = "Исходный текст"s;
    SourceDialog.lCustData = 42;
    browse("/books/readme");
    browse();

    const auto& calls = services.openFileDialog.calls;
    ASSERT_EQ(calls.size(), 4u);
    const OPENFILENAME& first = calls[0];
    EXPECT_EQ(first.nFilterIndex, 0u);
    EXPECT_EQ(first.nFileOffset, 0u);
    EXPECT_EQ(first.nFileExtension, 0u);
    EXPECT_EQ(first.hInstance, nullptr);
    EXPECT_FALSE(first.lpstrTitle);
    EXPECT_FALSE(first.lpstrDefExt);
    EXPECT_FALSE(first.lpTemplateName);
    EXPECT_EQ(first.lpfnHook, nullptr);
    for (const OPENFILENAME* afterNovel : {&calls[1], &calls[2]}) {
        EXPECT_EQ(afterNovel->nFilterIndex, 1u);
        EXPECT_EQ(afterNovel->nFileOffset, 7u);
        EXPECT_EQ(afterNovel->nFileExtension, 13u);
    }
    EXPECT_EQ(calls[2].lpstrTitle, "Исходный текст");
    EXPECT_EQ(calls[2].lCustData, 42);
    EXPECT_EQ(calls[3].nFileExtension, 13u) << "readme has no extension: the offset of its NUL";
}

TEST_F(Form1BrowseTest, ThroughQtsDialogATypedExistingNameWithoutTxtIsTaken)
{
    test_support::TempFolder books;
    const std::string readme = books.write("readme", "");

    QtOpenFileDialog qtDialog{QString::fromStdString(books / "quire-press.conf")};
    Form1 window{services.toolkit({.openFileDialog = &qtDialog})};
    window.Text2->setTextUtf8(books / "novel.txt");  // the dialog opens in its folder
    window.show();
    QWidget* owner = nullptr;
    test_support::whenModal<QFileDialog>(window, [&](QFileDialog& dialog) {
        owner = dialog.parentWidget();
        test_support::typeNameAndEnter(dialog, QStringLiteral("readme"));
    });

    window.Command2->click();

    EXPECT_EQ(owner, &window);
    EXPECT_EQ(window.sourcePath(), readme);
    EXPECT_EQ(window.outputPath(), books / "readme.html");
}

}  // namespace
}  // namespace quire

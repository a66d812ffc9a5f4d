// A file handed over by the desktop: the default paths of an installed program, the file on
// the command line, and files dropped from a file manager, each filling both path fields as
// Browse fills them.
#include "ui/form1.h"

#include "tests/support/form1_fixture.h"
#include "tests/support/scripted/scripted_toolkit.h"
#include "tests/support/temp_folder.h"
#include "ui/window_arguments.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <utility>

#include <gtest/gtest.h>

#include <memory>

namespace quire {
namespace {

TEST(Form1DefaultPaths, OfAnInstalledProgramAreInTheDocumentsFolder)
{
    ScriptedToolkit services;
    services.programFolder.userMayWrite = false;
    const Form1 form{services.toolkit()};
    EXPECT_EQ(form.sourcePath(), services.programFolder.documentsFolder + "/input.txt");
    EXPECT_EQ(form.outputPath(), services.programFolder.documentsFolder + "/output.html");
}

class Form1HandedOverTest : public test_support::Form1Fixture {
protected:
    struct Drag {
        bool accepted = false;  ///< whether the window took the drag when it entered
        bool dropped = false;   ///< whether it took the drop
        Qt::DropAction action = Qt::IgnoreAction;
    };

    /// Drags the data onto the control and drops it there, as Qt delivers a file manager's drag.
    static Drag dragAndDrop(QWidget& target, const QMimeData& data, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
    {
        const QPoint inside = target.rect().center();
        QDragEnterEvent enter(inside, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        Drag drag{enter.isAccepted()};
        if (!drag.accepted) return drag;
        QDropEvent drop(inside, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        drag.dropped = drop.isAccepted();
        drag.action = drop.dropAction();
        return drag;
    }

    static std::unique_ptr<QMimeData> files(const QList<QUrl>& urls)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(urls);
        // A file manager offers the addresses as text too, which a field would take as typed.
        data->setText(urls.isEmpty() ? QString() : urls.front().toString());
        return data;
    }

    static QUrl fileUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }
};

TEST_F(Form1HandedOverTest, AFileOnCommandLineFillsBothFieldsItsExtensionReplaced)
{
    struct Case {
        std::string given, page;
    };
    const Case cases[] = {
        {"/books/novel.txt", "/books/novel.html"},
        {"/BOOKS/NOVEL.TXT", "/BOOKS/NOVEL.html"},
        {"book.txt", "book.html"},                  // relative to where it was started, as given
        {"/книги/сказка", "/книги/сказка.html"},    // no extension: one is added
        {"a.md", "a.html"},
        {"notes.text", "notes.html"},
        {"dir.d/ab", "dir.d/ab.html"},              // a dot in the folder is no extension
        {"/nowhere/missing.txt", "/nowhere/missing.html"},  // GO says what is missing
        {"/books/bad\xFF\xFEname.txt", "/books/bad\xFF\xFEname.html"},  // bytes that are no UTF-8
    };
    for (const Case& c : cases) {
        const WindowArguments arguments = readWindowArguments({c.given});
        ASSERT_TRUE(arguments.sourceFile) << c.given;
        form.openSourceFile(*arguments.sourceFile);
        EXPECT_EQ(form.sourcePath(), c.given);
        EXPECT_EQ(form.outputPath(), c.page) << c.given;
    }
}

TEST_F(Form1HandedOverTest, AFileDroppedAnywhereOnTheIdleWindowFillsBothFields)
{
    const std::string novel = "/книги/мой роман.txt";  // a file manager sends it %-encoded
    struct Case {
        const char* where;
        QWidget* target;
    };
    const Case cases[] = {
        {"the window's background, a label or a button", &form},
        {"the source field", form.Text2},
        {"the author field", form.Text4},
        {"the font box", form.Combo1->lineEdit()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        form.Text2->setTextUtf8("/typed/source.txt");
        form.Text3->setTextUtf8("/typed/page.html");
        form.Text4->setTextUtf8("Автор");
        const Drag drag = dragAndDrop(*c.target, *files({fileUrl(novel)}));
        EXPECT_TRUE(drag.accepted);
        EXPECT_TRUE(drag.dropped);
        EXPECT_EQ(drag.action, Qt::CopyAction) << "a move would let the file manager remove the file";
        EXPECT_EQ(form.sourcePath(), novel);
        EXPECT_EQ(form.outputPath(), "/книги/мой роман.html");
        EXPECT_EQ(form.Text4->textUtf8(), "Автор") << "the address is not typed into the field";
    }
}

TEST_F(Form1HandedOverTest, ADroppedFileHasItsLastExtensionReplaced)
{
    for (const auto& [dropped, page] : {std::pair<std::string, std::string>{"/books/notes.md", "/books/notes.html"},
                                        {"/books/README", "/books/README.html"}}) {
        const Drag drag = dragAndDrop(form, *files({fileUrl(dropped)}));
        EXPECT_TRUE(drag.dropped) << dropped;
        EXPECT_EQ(form.outputPath(), page);
    }
}

// A file manager sends a name that is no UTF-8 %-encoded byte for byte; the bytes come through.
TEST_F(Form1HandedOverTest, ADroppedFileNamedInBytesThatAreNoUtf8KeepsThem)
{
    const Drag drag = dragAndDrop(form, *files({QUrl::fromEncoded("file:///books/bad%FF%FEname%20one.txt")}));

    EXPECT_TRUE(drag.dropped);
    EXPECT_EQ(form.sourcePath(), "/books/bad\xFF\xFEname one.txt");
    EXPECT_EQ(form.outputPath(), "/books/bad\xFF\xFEname one.html");
}

TEST_F(Form1HandedOverTest, ADropThatNamesNoSingleFileOrComesDuringARunIsRefused)
{
    test_support::TempFolder books;
    struct Case {
        const char* what;
        QList<QUrl> urls;
        Qt::DropActions offered;
        bool busy;
    };
    const Case cases[] = {
        {"during a run", {fileUrl("/books/novel.txt")}, Qt::CopyAction, true},
        {"two files", {fileUrl("/books/a.txt"), fileUrl("/books/b.txt")}, Qt::CopyAction, false},
        {"a folder", {fileUrl(books.path())}, Qt::CopyAction, false},
        {"a web address", {QUrl(QStringLiteral("https://example.org/novel.txt"))}, Qt::CopyAction, false},
        {"a move alone", {fileUrl("/books/novel.txt")}, Qt::MoveAction, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Text2->setTextUtf8("/typed/source.txt");
        form.Text3->setTextUtf8("/typed/page.html");
        if (c.busy) form.LockControls();
        EXPECT_FALSE(dragAndDrop(form, *files(c.urls), c.offered).accepted);
        // The last word is the drop's: a drag that was never refused on its way in is refused here.
        QDropEvent drop(QPointF(5, 5), c.offered, files(c.urls).get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &drop);
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_EQ(form.sourcePath(), "/typed/source.txt");
        EXPECT_EQ(form.outputPath(), "/typed/page.html");
        form.UnlockControls();
    }
}

TEST_F(Form1HandedOverTest, TextDraggedIntoAFieldStaysTheFieldsOwn)
{
    showActive();
    form.Text4->setTextUtf8("");
    QMimeData text;
    text.setText(QStringLiteral("Лев Толстой"));
    const Drag drag = dragAndDrop(*form.Text4, text);
    EXPECT_TRUE(drag.dropped);
    EXPECT_EQ(form.Text4->textUtf8(), "Лев Толстой");
    EXPECT_EQ(form.sourcePath(), "/opt/quire/input.txt");
}

}  // namespace
}  // namespace quire

// The source field's context menu: the choice of encoding beside the field's own entries,
// by mouse and by the menu key, held from one GO to the next, and the tooltip that says
// what GO read; the plain-text entry beside it, and what "Готово..." says of hidden text.
#include "tests/support/encoded_corpus.h"
#include "tests/support/form1_fixture.h"
#include "ui/source_encoding_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

namespace quire {
namespace {

class SourceEncodingMenuTest : public test_support::Form1Fixture {
protected:
    SourceEncodingMenuTest()
    {
        services.textFiles.folders.insert("/books");
        form.Text2->setTextUtf8("/books/book.txt");
        form.Text3->setTextUtf8("/books/book.html");
    }
    ~SourceEncodingMenuTest() override
    {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    /// Opens the source field's context menu as a right click does and hands back the
    /// encodings' submenu; null when there is none.
    QMenu* openEncodings(QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
    {
        QContextMenuEvent click(reason, QPoint(10, 10), form.Text2->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(form.Text2, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return nullptr;
        const QList<QAction*> actions = menu->actions();
        return actions.isEmpty() ? nullptr : actions.back()->menu();
    }
    /// Picks the entry of the submenu as a click on it does, which closes the menu.
    static void pick(QMenu& encodings, const QString& entry)
    {
        for (QAction* action : encodings.actions())
            if (action->text() == entry) action->trigger();
        QApplication::activePopupWidget()->close();
    }
    /// The plain-text entry of the menu that is open.
    static QAction* plainTextEntry()
    {
        for (QAction* action : qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions())
            if (action->text() == QString::fromUtf8("Исходный текст без разметки HTML")) return action;
        return nullptr;
    }
    static QString checkedEntry(const QMenu& encodings)
    {
        for (const QAction* action : encodings.actions())
            if (action->isChecked()) return action->text();
        return {};
    }
    /// GO on the source bytes: the page it writes.
    std::string go(const std::string& bytes)
    {
        services.textFiles.files.erase("/books/book.html");
        services.textFiles.files["/books/book.txt"] = bytes;
        form.Command1->click();
        return services.textFiles.files["/books/book.html"];
    }
};

TEST_F(SourceEncodingMenuTest, RightClickOffersAutoAndEachEncodingBelowOwnEntries)
{
    QMenu* encodings = openEncodings();
    ASSERT_NE(encodings, nullptr);

    EXPECT_EQ(encodings->title(), QString::fromUtf8("Кодировка исходного текста"));
    EXPECT_EQ(encodings->accessibleName(), encodings->title());
    QStringList entries;
    for (const QAction* action : encodings->actions())
        if (!action->isSeparator()) entries << action->text();
    EXPECT_EQ(entries, (QStringList{QString::fromUtf8("Авто"), "UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE",
                                    "windows-1251", "KOI8-R", "KOI8-U", "IBM866", "ISO-8859-5", "MacCyrillic"}));
    EXPECT_EQ(checkedEntry(*encodings), QString::fromUtf8("Авто"));
    // Undo, cut, copy, paste and the rest are still there above it.
    EXPECT_GT(qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions().size(), 5);
}

// The window system turns the menu key into a context-menu event of the keyboard (the
// offscreen platform has no keys of its own; the real-window test presses the key on X).
TEST_F(SourceEncodingMenuTest, TheMenuKeyOpensItToo)
{
    EXPECT_NE(openEncodings(QContextMenuEvent::Keyboard), nullptr);
}

TEST_F(SourceEncodingMenuTest, ChoiceHoldsFromGoToGoAndTheTooltipSaysWhatWasRead)
{
    const std::string utf8 = test_support::corpusText(test_support::CorpusLength::FiveParagraphs);
    const std::string utf8Page = go(utf8);
    EXPECT_EQ(form.Text2->toolTip(), QString::fromUtf8("Кодировка: UTF-8 (определена)"));

    pick(*openEncodings(), "ISO-8859-5");
    const std::string iso = test_support::encoded(utf8, "ISO-8859-5");
    EXPECT_EQ(go(iso), utf8Page);
    EXPECT_EQ(form.Text2->toolTip(), QString::fromUtf8("Кодировка: ISO-8859-5 (выбрана)"));
    EXPECT_EQ(go(iso), utf8Page);
    EXPECT_EQ(checkedEntry(*openEncodings()), "ISO-8859-5");
    QApplication::activePopupWidget()->close();

    pick(*openEncodings(), QString::fromUtf8("Авто"));
    EXPECT_EQ(go(test_support::encoded(utf8, "KOI8-R")), utf8Page);
    EXPECT_EQ(form.Text2->toolTip(), QString::fromUtf8("Кодировка: KOI8-R (определена)"));
    go("\xE4\xE0");
    EXPECT_EQ(form.Text2->toolTip(), QString::fromUtf8("Кодировка: windows-1251 (по умолчанию)"));
}

TEST_F(SourceEncodingMenuTest, PlainTextHoldsFromGoToGoAndDoneTellsOfHiddenText)
{
    const std::string book = "Team <deity@lists.debian.org> &amp; AT&T";
    EXPECT_NE(go(book).find(book), std::string::npos);
    const QString hidden = QString::fromUtf8(
        "/books/book.html\nВ строке 1 есть текст, который браузер примет за разметку HTML и скроет\n"
        "(показать весь текст: «Исходный текст без разметки HTML» в меню исходного файла)\nCtrl+O — открыть страницу");
    EXPECT_EQ(form.Label3->toolTip(), hidden);

    ASSERT_NE(openEncodings(), nullptr);
    ASSERT_NE(plainTextEntry(), nullptr);
    EXPECT_TRUE(plainTextEntry()->isCheckable());
    EXPECT_FALSE(plainTextEntry()->isChecked());
    plainTextEntry()->trigger();
    QApplication::activePopupWidget()->close();
    const std::string plain = "Team &lt;deity@lists.debian.org&gt; &amp;amp; AT&amp;T";
    EXPECT_NE(go(book).find(plain), std::string::npos);
    EXPECT_EQ(form.Label3->toolTip(), QString::fromUtf8("/books/book.html\nCtrl+O — открыть страницу"));
    EXPECT_NE(go(book).find(plain), std::string::npos);

    openEncodings();
    EXPECT_TRUE(plainTextEntry()->isChecked());
    plainTextEntry()->trigger();
    QApplication::activePopupWidget()->close();
    EXPECT_NE(go(book).find(book), std::string::npos);
    EXPECT_EQ(form.Label3->toolTip(), hidden);
}

// "Готово..." names the page and, after a UTF-8 book with stray bytes, how many there were;
// the next run's book without them drops the count.
TEST_F(SourceEncodingMenuTest, DoneTellsTheStrayBytesOfAUtf8Book)
{
    const std::string utf8 = test_support::corpusText(test_support::CorpusLength::FiveParagraphs);
    go(utf8 + "\r\n\xC8\xF2\xEE\xE3.");  // "Итог." in windows-1251
    EXPECT_EQ(form.Text2->toolTip(), QString::fromUtf8("Кодировка: UTF-8 (определена)"));
    EXPECT_EQ(form.Label3->toolTip(), QString::fromUtf8("/books/book.html\nБайтов вне UTF-8, прочитанных как windows-1251: 4\nCtrl+O — открыть страницу"));
    go(utf8);
    EXPECT_EQ(form.Label3->toolTip(), QString::fromUtf8("/books/book.html\nCtrl+O — открыть страницу"));
}

}  // namespace
}  // namespace quire

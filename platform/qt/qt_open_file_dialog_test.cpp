// Drives Qt's real file dialog offscreen: a timer finds it once it is open and types into it.
#include "platform/qt/qt_open_file_dialog.h"

#include "platform/counted_text.h"
#include "tests/support/file_dialog_user.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace quire {
namespace {

using namespace std::string_literals;

// Serves both as a filter's description and as the text the combo box must show. The dialog
// appends its own "(*.txt)" group from the pattern, and Qt hides only that trailing group, so the
// "(*.txt)" written here stays visible.
constexpr const char* TextDocuments = "Текстовые документы (*.txt)";

// GetOpenFileNameA blocks in exec() until the dialog closes, so every test queues what the user
// will do first, then calls it, then checks the record and what the action noted down.
class QtOpenFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        for (const char* name : {"novel.txt", "novel.text", "readme", "роман.txt", "日記.txt", "notes.md"})
            temporary.write("книги/"s + name, "");
        owner.show();
        record.lStructSize = OPENFILENAME_SIZE_VERSION_400;
        record.hwndOwner = &owner;
        // The s suffix keeps the embedded NULs, at the first of which a plain literal would end.
        // The list is description, NUL, pattern, NUL, and one more NUL to close it.
        record.lpstrFilter = TextDocuments + "\0*.txt\0\0"s;
        record.lpstrFile = std::string(512, '\0');
        record.nMaxFile = 512;
        record.lpstrFileTitle = std::string(256, '\0');
        record.nMaxFileTitle = 256;
        record.lpstrInitialDir = folder;
        record.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
        // A dialog a test failed to close would hang the run; close it and say so.
        QTimer::singleShot(10000, &owner, [] {
            // A rejected dialog stops being the active modal one, so the next turn finds the one
            // beneath it, such as the file dialog under its warning. With owner as its context the
            // timer dies with the fixture and cannot fire into a later test.
            while (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a dialog stayed open";
                open->reject();
            }
        });
    }

    /// Runs the action on the file dialog as soon as it is open.
    void whenDialogOpens(std::function<void(QFileDialog&)> action)
    {
        // Must be called before GetOpenFileNameA, and the action has to lead to the dialog's
        // closing, or the call does not return until the timer in SetUp steps in.
        test_support::whenModal<QFileDialog>(owner, std::move(action));
    }

    // The text filled with NULs to a size counted in characters, not bytes: "роман.txt" is 9
    // characters in 14 bytes, so a size of 256 adds 247 NULs and gives 261 bytes. The text must
    // not be longer than size, as the subtraction is unsigned.
    static std::string padded(const std::string& text, std::size_t size)
    {
        return text + std::string(size - characterCount(text), '\0');
    }

    // The order of these members matters: folder and memoryFile are built from temporary, and
    // dialogs from memoryFile.
    test_support::TempFolder temporary;
    const std::string folder = temporary / "книги";
    QWidget owner;
    // A settings file inside the temporary folder, so each test starts with no remembered folder
    // and leaves the user's own settings alone.
    const QString memoryFile = QString::fromStdString(temporary / "quire-press.conf");
    QtOpenFileDialog dialogs{memoryFile};
    OPENFILENAME record;
};

TEST_F(QtOpenFileDialogTest, OpensModalOverItsOwnerAsTheRecordAsks)
{
    // The title comes in a NUL-padded buffer; the window must show only what stands before the
    // first NUL.
    record.lpstrTitle = "Исходный текст"s + std::string(10, '\0');
    struct Seen {
        QWidget* parent = nullptr;
        bool modal = false;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QString folder, title, filter, typedName;
    } seen;
    // The dialog is a local of GetOpenFileNameA and is gone when that returns, so its state is
    // copied out while it is open.
    whenDialogOpens([&](QFileDialog& dialog) {
        seen = {dialog.parentWidget(), dialog.isModal(), dialog.fileMode(), dialog.directory().path(),
                dialog.windowTitle(), dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText(),
                test_support::fileNameBox(dialog)->text()};
        dialog.reject();
    });
    EXPECT_EQ(dialogs.GetOpenFileNameA(record), 0);
    EXPECT_EQ(seen.parent, &owner);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
    EXPECT_EQ(seen.folder.toStdString(), folder);
    EXPECT_EQ(seen.title.toStdString(), "Исходный текст");
    EXPECT_EQ(seen.filter.toStdString(), TextDocuments);
    EXPECT_EQ(seen.typedName, QString());
}

TEST_F(QtOpenFileDialogTest, ATypedNameComesBackExactWithTheRestOfTheRecord)
{
    struct Case {
        const char* typed;
        std::uint32_t flags;
        std::string name;
        // In "novel.txt" the point is at 5 and the extension starts at 6. "readme" has no point,
        // and its 6 is the name's length, where the terminating NUL stands.
        std::uint16_t extension;  // counted from the name's start
    };
    const Case cases[] = {
        {"novel.txt", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "novel.txt", 6},
        {"readme", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "readme", 6},        // no .txt, the filter lets it through
        {"novel.text", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "novel.text", 6},
        {"роман.txt", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "роман.txt", 6},
        {"日記.txt", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "日記.txt", 3},     // beyond any 8-bit code page
        {"missing.txt", OFN_HIDEREADONLY, "missing.txt", 8},                  // no must-exist flag: any name
    };
    // Offsets count characters: for a folder "/tmp/x/книги" of 12 characters the name starts at
    // 13, after the slash, where bytes would give 18.
    const auto nameOffset = static_cast<std::uint16_t>(characterCount(folder) + 1);
    for (const Case& c : cases) {
        record.Flags = c.flags;
        // Fresh buffers for each case, since a name left by the previous one would be preselected
        // in the dialog.
        record.lpstrFile = std::string(512, '\0');
        record.lpstrFileTitle = std::string(256, '\0');
        whenDialogOpens([&](QFileDialog& dialog) { test_support::typeNameAndEnter(dialog, QString::fromUtf8(c.typed)); });
        ASSERT_NE(dialogs.GetOpenFileNameA(record), 0) << c.typed;
        // The whole buffer is compared, so anything but NULs after the path fails too.
        EXPECT_EQ(record.lpstrFile, padded(folder + '/' + c.name, 512)) << c.typed;
        EXPECT_EQ(record.lpstrFileTitle, padded(c.name, 256)) << c.typed;
        EXPECT_EQ(record.nFilterIndex, 1u) << c.typed;
        EXPECT_EQ(record.nFileOffset, nameOffset) << c.typed;
        EXPECT_EQ(record.nFileExtension, nameOffset + c.extension) << c.typed;
    }
}

TEST_F(QtOpenFileDialogTest, TypedMissingNameGetsAWarningAndTheDialogStaysOpen)
{
    QString warning;
    bool stillOpen = false;
    whenDialogOpens([&](QFileDialog& dialog) {
        // Queued before the missing name is typed, because the warning runs an event loop of its
        // own inside the handling of Enter.
        test_support::whenModal<QMessageBox>(owner, [&](QMessageBox& box) {
            warning = box.text();
            box.accept();
            QTimer::singleShot(50, &dialog, [&] {
                stillOpen = dialog.isVisible();
                // A desktop hands the focus back to the dialog once its warning closes; offscreen
                // nobody does, and Qt's dialog reads a typed name differently without it.
                dialog.activateWindow();
                QApplication::processEvents();
                test_support::eraseName(dialog);
                test_support::typeNameAndEnter(dialog, QStringLiteral("novel.txt"));
            });
        });
        test_support::typeNameAndEnter(dialog, QStringLiteral("missing.txt"));
    });
    EXPECT_NE(dialogs.GetOpenFileNameA(record), 0);
    EXPECT_TRUE(warning.contains(QStringLiteral("missing.txt"))) << warning.toStdString();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(beforeFirstNul(*record.lpstrFile), folder + "/novel.txt");
}

// Qt lists no name that is no UTF-8: the note under the controls tells of those it leaves out,
// in the folder the dialog opens in and in each one the user goes into.
TEST_F(QtOpenFileDialogTest, ANoteCountsTheNamesQtLeavesOutOfEachFolder)
{
    temporary.write("книги/bad\xFF\xFEname.txt", "");
    // With the file above this makes the 2 that the note must report: folders count as well as
    // files.
    ASSERT_TRUE(std::filesystem::create_directory(folder + "/\xCF\xE0\xEF\xEA\xE0"));  // "Папка" in windows-1251
    ASSERT_TRUE(std::filesystem::create_directory(folder + "/чистая"));
    temporary.write("книги/чистая/роман.txt", "");
    struct Seen {
        bool shown = false;
        QString text;
    };
    Seen opening, inside;
    whenDialogOpens([&](QFileDialog& dialog) {
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("unlistedNamesNote"));
        // A failed ASSERT leaves only this lambda, and the dialog then waits for the timer in
        // SetUp to close it.
        ASSERT_NE(note, nullptr);
        opening = {note->isVisibleTo(&dialog), note->text()};
        // The name of a folder takes the dialog into it instead of ending it, so the note can be
        // read again there.
        test_support::typeNameAndEnter(dialog, QStringLiteral("чистая"));
        inside = {note->isVisibleTo(&dialog), note->text()};
        dialog.reject();
    });
    dialogs.GetOpenFileNameA(record);
    EXPECT_TRUE(opening.shown);
    EXPECT_EQ(opening.text.toStdString(),
              "Здесь не показаны файлы и папки с именами не в UTF-8: 2. Такой файл можно перетащить в окно программы.");
    EXPECT_FALSE(inside.shown) << inside.text.toStdString();
}

TEST_F(QtOpenFileDialogTest, CancelWritesNothingBack)
{
    record.nFilterIndex = 1;
    record.nFileOffset = 9;
    record.nFileExtension = 15;
    // 13 characters and 499 NULs keep the buffer at nMaxFile's 512. The offsets 9 and 15 do not
    // fit this path, whose name starts at 5 and extension at 10, so recomputed ones would show.
    record.lpstrFile = "/old/pick.txt" + std::string(499, '\0');
    const OPENFILENAME before = record;
    whenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.GetOpenFileNameA(record), 0);
    EXPECT_EQ(record.lpstrFile, before.lpstrFile);
    EXPECT_EQ(record.lpstrFileTitle, before.lpstrFileTitle);
    EXPECT_EQ(record.nFileOffset, before.nFileOffset);
    EXPECT_EQ(record.nFileExtension, before.nFileExtension);
}

TEST_F(QtOpenFileDialogTest, APathThatDoesNotFitTheBufferWithItsNulFails)
{
    const std::string path = folder + "/novel.txt";
    const auto length = static_cast<std::uint32_t>(characterCount(path));
    // The limit from both sides: a path of 30 characters fails in a buffer of 30 and fits in one
    // of 31. On failure the call returns 0 although the user accepted, and the buffer keeps its
    // NULs.
    for (const auto& [size, fits] : {std::pair{length, false}, std::pair{length + 1, true}}) {
        record.lpstrFile = std::string(size, '\0');
        record.nMaxFile = size;
        whenDialogOpens([](QFileDialog& dialog) { test_support::typeNameAndEnter(dialog, QStringLiteral("novel.txt")); });
        EXPECT_EQ(dialogs.GetOpenFileNameA(record) != 0, fits) << size;
        EXPECT_EQ(record.lpstrFile, fits ? path + '\0' : std::string(size, '\0')) << size;
    }
}

TEST_F(QtOpenFileDialogTest, OpensWithFilterOfTheIndexAndWritesTheChosenOneBack)
{
    record.lpstrFilter = "Все файлы\0*\0"s + TextDocuments + "\0*.txt\0Заметки (*.md)\0*.md;*.markdown\0\0"s;
    // The record counts filters from 1 and the combo box from 0: 2 here opens on TextDocuments,
    // and index 2 picked below comes back as 3.
    record.nFilterIndex = 2;
    QString shown;
    whenDialogOpens([&](QFileDialog& dialog) {
        auto* filters = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        shown = filters->currentText();
        filters->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which a user's own pick would, so the signal is
        // sent by hand.
        emit filters->activated(2);
        test_support::typeNameAndEnter(dialog, QStringLiteral("notes.md"));
    });
    ASSERT_NE(dialogs.GetOpenFileNameA(record), 0);
    EXPECT_EQ(shown.toStdString(), TextDocuments);
    EXPECT_EQ(record.nFilterIndex, 3u);
    EXPECT_EQ(beforeFirstNul(*record.lpstrFile), folder + "/notes.md");
}

TEST_F(QtOpenFileDialogTest, OpensAtLastFileElseInitialFolderElseDocuments)
{
    // A home without a Documents folder: there the documents folder is the home folder.
    const std::string home = temporary / "home";
    std::filesystem::create_directory(home);
    // HOME belongs to the whole process, so it is kept here and put back at the end for the tests
    // that follow.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home));
    const std::string other = temporary / "другие";
    std::filesystem::create_directory(other);
    const std::string story = temporary.write("другие/повесть.txt", "");

    // Opens the dialog of a run of the program, notes where it opened, and chooses or cancels.
    const auto openingFolder = [&](std::optional<std::string> choose) {
        // A new object for each run: only the settings file can carry the folder from one to the
        // next.
        QtOpenFileDialog run{memoryFile};
        std::string opened;
        whenDialogOpens([&](QFileDialog& dialog) {
            opened = dialog.directory().path().toStdString();
            if (!choose) return dialog.reject();
            dialog.selectFile(QString::fromStdString(*choose));
            static_cast<QDialog&>(dialog).accept();  // QFileDialog keeps its own accept() protected
        });
        // A path left from the last choice would be selected after the starting folder is set, and
        // would move the dialog to that file's folder.
        record.lpstrFile = std::string(512, '\0');
        EXPECT_EQ(run.GetOpenFileNameA(record) != 0, choose.has_value());
        return opened;
    };

    EXPECT_EQ(openingFolder(story), folder) << "nothing chosen yet: the initial folder";
    EXPECT_EQ(openingFolder(std::nullopt), other) << "a later run: the folder of the last choice";
    EXPECT_EQ(openingFolder(std::nullopt), other) << "a Cancel forgets nothing";
    // The settings still name this folder; it is passed over because it is no longer a directory.
    std::filesystem::remove_all(other);
    EXPECT_EQ(openingFolder(std::nullopt), folder) << "the last folder is gone: the initial folder";
    record.lpstrInitialDir = temporary / "missing";
    EXPECT_EQ(openingFolder(std::nullopt), home) << "no folder that exists: the documents folder";
    // An absent initial folder must lead to the documents folder just as a missing one does.
    record.lpstrInitialDir = std::nullopt;
    EXPECT_EQ(openingFolder(std::nullopt), home);
    qputenv("HOME", oldHome);
}

}  // namespace
}  // namespace quire

#include "platform/qt/qt_open_file_dialog.h"

#include "platform/open_file_record.h"
#include "platform/qt/documents_folder.h"
#include "platform/qt/unlisted_names_note.h"
#include "platform/qt/utf8_text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <utility>

namespace quire {
namespace {

const QString LastFolderKey = QStringLiteral("FileDialog/LastFolder");

// Qt reads a filter's patterns from a trailing "(...)"; with HideNameFilterDetails it shows
// the text before that group, so the description appears exactly as the record gives it.
QString qtNameFilter(const FileFilter& filter)
{
    const QString patterns = fromUtf8(filter.pattern).split(u';', Qt::SkipEmptyParts).join(u' ');
    return fromUtf8(filter.description) + QStringLiteral(" (") + patterns + u')';
}

QStringList qtNameFilters(const std::vector<FileFilter>& filters)
{
    QStringList nameFilters;
    for (const FileFilter& filter : filters) nameFilters.append(qtNameFilter(filter));
    return nameFilters;
}

// The 1-based index of the filter the user left selected, 0 when there is none. Qt names it
// by what it shows, the bare description, or by the whole filter, depending on its version.
std::uint32_t chosenFilterIndex(const QFileDialog& dialog, const std::vector<FileFilter>& filters)
{
    const QString selected = dialog.selectedNameFilter();
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (selected == qtNameFilter(filters[i]) || selected == fromUtf8(filters[i].description))
            return static_cast<std::uint32_t>(i + 1);
    return 0;
}

// The folder last chosen from while it is still there, else the record's initial folder
// while that one is there, else the documents folder.
QString startingFolder(const QSettings& memory, const OPENFILENAME& record)
{
    for (const QString& folder : {memory.value(LastFolderKey).toString(), fromUtf8(textMember(record.lpstrInitialDir))})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return fromUtf8(documentsFolder());
}

// Qt's own dialog rather than the desktop's: it refuses a typed missing name with its own
// warning and takes a typed existing name whatever the filter, the same on every desktop.
void configure(QFileDialog& dialog, const OPENFILENAME& record, const QStringList& nameFilters,
               const QString& folder)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(record.Flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.at(openingFilterIndex(record, nameFilters.size()) - 1));
    }
    dialog.setDirectory(folder);
    if (const auto title = textMember(record.lpstrTitle); !title.empty())
        dialog.setWindowTitle(fromUtf8(title));
    if (const auto name = textMember(record.lpstrFile); !name.empty())
        dialog.selectFile(fromUtf8(name));
}

}  // namespace

QtOpenFileDialog::QtOpenFileDialog()
    : QtOpenFileDialog(QSettings(QSettings::UserScope, QStringLiteral("quire-press"), QStringLiteral("quire-press")).fileName())
{
}

QtOpenFileDialog::QtOpenFileDialog(QString settingsFile) : settingsFile_(std::move(settingsFile)) {}

std::int32_t QtOpenFileDialog::GetOpenFileNameA(OPENFILENAME& record)
{
    const std::vector<FileFilter> filters = filterList(record);
    QSettings memory(settingsFile_, QSettings::NativeFormat);
    QFileDialog dialog(static_cast<QWidget*>(record.hwndOwner));
    configure(dialog, record, qtNameFilters(filters), startingFolder(memory, record));
    new UnlistedNamesNote(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 0;
    const QString chosenFile = dialog.selectedFiles().constFirst();
    memory.setValue(LastFolderKey, QFileInfo(chosenFile).absolutePath());
    const QByteArray path = chosenFile.toUtf8();
    const std::string_view chosen(path.constData(), static_cast<std::size_t>(path.size()));
    return writeChosenFile(record, chosen, chosenFilterIndex(dialog, filters)) ? 1 : 0;
}

}  // namespace quire

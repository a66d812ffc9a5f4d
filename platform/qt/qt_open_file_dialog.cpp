#include "platform/qt/qt_open_file_dialog.h"

#include "platform/open_file_record.h"
#include "platform/qt/utf8_text.h"

#include <QFileDialog>
#include <QStringList>

namespace quire {
namespace {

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

// Qt's own dialog rather than the desktop's: it refuses a typed missing name with its own
// warning and takes a typed existing name whatever the filter, the same on every desktop.
void configure(QFileDialog& dialog, const OPENFILENAME& record, const QStringList& nameFilters)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(record.Flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.at(openingFilterIndex(record, nameFilters.size()) - 1));
    }
    if (const auto folder = textMember(record.lpstrInitialDir); !folder.empty())
        dialog.setDirectory(fromUtf8(folder));
    if (const auto title = textMember(record.lpstrTitle); !title.empty())
        dialog.setWindowTitle(fromUtf8(title));
    if (const auto name = textMember(record.lpstrFile); !name.empty())
        dialog.selectFile(fromUtf8(name));
}

}  // namespace

std::int32_t QtOpenFileDialog::GetOpenFileNameA(OPENFILENAME& record)
{
    const std::vector<FileFilter> filters = filterList(record);
    QFileDialog dialog(static_cast<QWidget*>(record.hwndOwner));
    configure(dialog, record, qtNameFilters(filters));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 0;
    const QByteArray path = dialog.selectedFiles().constFirst().toUtf8();
    const std::string_view chosen(path.constData(), static_cast<std::size_t>(path.size()));
    return writeChosenFile(record, chosen, chosenFilterIndex(dialog, filters)) ? 1 : 0;
}

}  // namespace quire

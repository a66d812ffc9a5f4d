#include "platform/qt/unlisted_names_note.h"

#include <dirent.h>

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QStringDecoder>

#include <memory>

namespace quire {

std::size_t unlistedNameCount(const std::string& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) return 0;
    std::size_t unlisted = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        // The test Qt's listing makes of each name.
        QStringDecoder toUtf16(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString name = toUtf16.decode(QByteArrayView(entry->d_name));
        if (toUtf16.hasError()) ++unlisted;
    }
    return unlisted;
}

UnlistedNamesNote::UnlistedNamesNote(QFileDialog& dialog) : QLabel(&dialog)
{
    setObjectName(QStringLiteral("unlistedNamesNote"));
    setWordWrap(true);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(this, grid->rowCount(), 0, 1, grid->columnCount());
    // The listing's own model: the dialog tells of a folder gone into by a click, but not of one
    // typed into the name box, while the model's root follows every way of going.
    if (auto* listing = dialog.findChild<QFileSystemModel*>())
        connect(listing, &QFileSystemModel::rootPathChanged, this, &UnlistedNamesNote::showFor);
    showFor(dialog.directory().absolutePath());
}

void UnlistedNamesNote::showFor(const QString& folder)
{
    const std::size_t unlisted = unlistedNameCount(QFile::encodeName(folder).toStdString());
    setText(QStringLiteral("Здесь не показаны файлы и папки с именами не в UTF-8: %1. "
                           "Такой файл можно перетащить в окно программы.")
                .arg(unlisted));
    setVisible(unlisted > 0);
}

}  // namespace quire

#include "platform/qt/documents_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quire {

std::string documentsFolder()
{
    // Qt names ~/Documents even where the user has none; a folder that is not there is no
    // place to start from, and no place to look for a first source.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return QDir::cleanPath(documents).toStdString();
    return QDir::cleanPath(QDir::homePath()).toStdString();
}

}  // namespace quire

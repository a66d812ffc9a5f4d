#include "platform/qt/qt_shell.h"

#include "platform/qt/utf8_text.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <utility>

namespace quire {
namespace {

// "https:", "mailto:" and the like; a scheme needs two letters at least, so nothing that
// starts with a dash or a slash is ever taken for one.
bool isAddress(const QString& target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

// Long enough for xdg-mime, a shell script that reads the desktop's lists of defaults.
constexpr int TypeQueryMilliseconds = 5000;

QString absolutePath(const std::string& file, const std::string& directory)
{
    return QDir(fromUtf8(directory)).absoluteFilePath(fromUtf8(file));
}

}  // namespace

QtShell::QtShell(std::string opener, std::string typeQuery)
    : opener_(std::move(opener)), typeQuery_(std::move(typeQuery))
{
}

std::int32_t QtShell::ShellExecuteA(HWND, const std::string& operation, const std::string& file,
                                    const std::string&, const std::string& directory, std::int32_t)
{
    if (!operation.empty() && operation != "open") return shell_result::NoAssociation;

    const QString target = fromUtf8(file);
    if (target.isEmpty()) return shell_result::FileNotFound;
    const QString folder = fromUtf8(directory);
    QString argument = target;
    if (!isAddress(target)) {
        // A local document goes as an absolute file URL, percent-encoded: it can never read as
        // an option, and xdg-open cuts a file URL at a raw "#" or "?". A missing one is refused
        // here, before a desktop opener can show an error window of its own.
        const QString path = absolutePath(file, directory);
        if (!QFileInfo::exists(path)) return shell_result::FileNotFound;
        argument = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    }
    const bool started = QProcess::startDetached(fromUtf8(opener_), {argument}, folder);
    return started ? shell_result::Opened : shell_result::NoAssociation;
}

std::int32_t QtShell::FindExecutableA(const std::string& file, const std::string& directory, std::string& application)
{
    const QString path = absolutePath(file, directory);
    if (file.empty() || !QFileInfo(path).isFile()) return shell_result::FileNotFound;
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();

    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(fromUtf8(typeQuery_), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(TypeQueryMilliseconds)) {
        query.kill();
        query.waitForFinished();
        return shell_result::NoAssociation;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return shell_result::NoAssociation;
    const QByteArray found = query.readAllStandardOutput().trimmed();
    if (found.isEmpty()) return shell_result::NoAssociation;
    application = found.toStdString();
    return shell_result::Found;
}

}  // namespace quire

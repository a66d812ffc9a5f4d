#include "platform/qt/qt_shell.h"

#include "platform/qt/path_text.h"
#include "platform/qt/utf8_text.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <optional>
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

// Paths go as their bytes: Qt's own file calls, QDir's included, turn a name that is no
// UTF-8 into replacement characters, which name no file.
std::string absolutePath(const std::string& file, const std::string& directory)
{
    if (file.starts_with('/')) return file;
    std::string folder = directory;
    if (!folder.starts_with('/')) {
        char current[PATH_MAX];
        const std::string here = ::getcwd(current, sizeof current) ? current : "/";
        folder = folder.empty() ? here : here + "/" + folder;
    }
    return folder.ends_with('/') ? folder + file : folder + "/" + file;
}

bool isFileAt(const std::string& path, bool regularOnly)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (!regularOnly || S_ISREG(info.st_mode));
}

/// The path as Qt's own file names take it; nothing where their encoding cannot give the
/// path's bytes back.
std::optional<QString> qtFileName(const std::string& path)
{
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    if (QFile::encodeName(name).toStdString() != path) return std::nullopt;
    return name;
}

/// The file URL of a local document, its bytes percent-encoded: it can never read as an
/// option, and xdg-open cuts a file URL at a raw "#" or "?".
QString fileUrl(const std::string& path)
{
    const QByteArray bytes = QByteArray::fromStdString(path);
    return QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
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

    const QString target = pathText(file);
    if (target.isEmpty()) return shell_result::FileNotFound;
    QString argument = target;
    if (!isAddress(target)) {
        // A local document goes as an absolute file URL. A missing one is refused here,
        // before a desktop opener can show an error window of its own.
        const std::string path = absolutePath(file, directory);
        if (!isFileAt(path, false)) return shell_result::FileNotFound;
        argument = fileUrl(path);
    }
    // A folder Qt cannot name is no place to start in: the opener starts in the current one.
    const QString folder = qtFileName(directory).value_or(QString());
    const bool started = QProcess::startDetached(fromUtf8(opener_), {argument}, folder);
    return started ? shell_result::Opened : shell_result::NoAssociation;
}

std::int32_t QtShell::FindExecutableA(const std::string& file, const std::string& directory, std::string& application)
{
    const std::string path = absolutePath(file, directory);
    if (file.empty() || !isFileAt(path, true)) return shell_result::FileNotFound;
    // By its name alone where Qt could not open the file to look inside.
    const std::optional<QString> named = qtFileName(path);
    const QString type = named ? QMimeDatabase().mimeTypeForFile(*named).name()
                               : QMimeDatabase().mimeTypeForFile(pathText(path), QMimeDatabase::MatchExtension).name();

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

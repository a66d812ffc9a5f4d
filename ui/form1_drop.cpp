// Files dropped from a file manager: one file dropped anywhere on the idle window, onto a
// field too, becomes the source as if Browse had picked it. Text dragged into a field stays
// the field's own business, and while a run is busy every file is refused.
#include "ui/form1.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

#include <optional>

namespace quire {
namespace {

bool isDragOrDrop(const QEvent& event)
{
    return event.type() == QEvent::DragEnter || event.type() == QEvent::DragMove || event.type() == QEvent::Drop;
}

// The one local file a drag carries; nothing for several files, a folder or a remote address.
std::optional<std::string> droppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    // The path's bytes from the address itself: Qt's decoded path would turn bytes that are no
    // UTF-8 into replacement characters, which name no file.
    const QByteArray encoded = urls.front().path(QUrl::FullyEncoded).toLatin1();
    const std::string path = QByteArray::fromPercentEncoding(encoded).toStdString();
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return std::nullopt;
    return path;
}

// Takes the drop as a copy, so that the file manager never takes a move for done and
// removes the file; a drag that offers no copy is refused.
bool takeAsCopy(QDropEvent& drop)
{
    if (!(drop.possibleActions() & Qt::CopyAction)) return false;
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    return true;
}

}  // namespace

void Form1::acceptFileDrops()
{
    setAcceptDrops(true);
    installEventFilter(this);
    // The fields take drops of text themselves; a file must reach the window through them too.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->acceptDrops()) control->installEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (!isDragOrDrop(*event)) return QWidget::eventFilter(watched, event);
    auto& drop = static_cast<QDropEvent&>(*event);
    const std::optional<std::string> file = droppedFile(drop.mimeData());
    if (!file) {
        if (watched != this) return false;  // a field's own drop of text
        drop.ignore();
        return true;
    }
    // Browse is live exactly while the window is idle.
    if (!Command2->isEnabled() || !takeAsCopy(drop)) {
        drop.ignore();
        return true;
    }
    if (event->type() == QEvent::Drop) openSourceFile(*file);
    return true;
}

}  // namespace quire

/*
 * Runs Chromium once on a single page and collects both results: the DOM from its standard output
 * and the screenshot from a file in a scratch folder. The visit counts as opened when the program
 * succeeded and neither result is empty.
 */
#include "tests/browser/headless_chromium.h"

#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <QStringList>
#include <QUrl>

namespace quire::browser {

Visit visit(const std::filesystem::path& page, QSize window)
{
    // Everything Chromium keeps, its profile included, lives and dies with this folder.
    test_support::TempFolder scratch;
    const QString screenshot = QString::fromStdString(scratch / "screenshot.png");
    QStringList arguments = {
        "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync",
        "--user-data-dir=" + QString::fromStdString(scratch / "profile"),
        "--allow-file-access-from-files", "--hide-scrollbars", "--force-device-scale-factor=1",
        QString("--window-size=%1,%2").arg(window.width()).arg(window.height()),
        "--screenshot=" + screenshot, "--dump-dom",
        QUrl::fromLocalFile(QString::fromStdString(page.string())).toString(QUrl::FullyEncoded),
    };
    // Chromium's sandbox refuses to start as root.
    if (::geteuid() == 0) arguments.prepend("--no-sandbox");

    const test_support::ProgramRun run = test_support::runProgram(QUIRE_CHROMIUM, arguments);
    Visit visit;
    visit.dom = run.output.toStdString();
    // The picture is loaded into memory here because its file goes with the scratch folder on
    // return. A missing or unreadable file gives a null image, which the conversion leaves null,
    // so the check below catches it.
    visit.screenshot = QImage(screenshot).convertToFormat(QImage::Format_RGB32);
    visit.opened = run.succeeded() && !visit.dom.empty() && !visit.screenshot.isNull();
    if (!visit.opened) visit.errors = run.errors.toStdString();
    return visit;
}

}  // namespace quire::browser

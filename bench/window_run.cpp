#include "bench/window_run.h"

#include "bench/child_process.h"
#include "bench/process_memory.h"
#include "bench/stopwatch.h"
#include "platform/qt/qt_toolkit.h"
#include "tests/support/scripted/scripted_message_box.h"
#include "ui/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace quire::bench {
namespace {

// Notes when the window first paints: the moment it is on the screen for the user.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && paintedAtNs == 0) paintedAtNs = monotonicNanoseconds();
        return QObject::eventFilter(watched, event);
    }
    std::int64_t paintedAtNs = 0;
};

void waitForFirstPaint(const FirstPaint& paint)
{
    QElapsedTimer waited;
    waited.start();
    while (paint.paintedAtNs == 0) {
        if (waited.elapsed() > 10'000) throw std::runtime_error("the window never painted");
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

// Lets the shown window finish what start-up left queued, so that "idle" is the window at rest.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int windowRunMain(int argc, char** argv, const std::string& source, const std::string& page, std::int64_t startedNs)
{
    QApplication application(argc, argv);
    QtToolkit real;
    ScriptedMessageBox messageBox;
    Form1 window(bundleOf(real, {.messageBox = &messageBox}));
    window.Text2->setTextUtf8(source);
    window.Text3->setTextUtf8(page);
    FirstPaint paint;
    window.installEventFilter(&paint);
    window.showCentred();
    waitForFirstPaint(paint);
    settle();

    const std::uint64_t idle = resetPeakResident() ? residentBytes() : peakResidentBytes();
    const Stopwatch run;
    window.Command1->click();
    const double runSeconds = run.seconds();
    const std::uint64_t peak = peakResidentBytes();

    if (!messageBox.calls.empty()) {
        std::cerr << "the run asked or failed: " << messageBox.calls.front().prompt << '\n';
        return 1;
    }
    if (window.caption() != run_text::IdleCaption || !std::filesystem::exists(page)) {
        std::cerr << "the run did not write " << page << '\n';
        return 1;
    }
    std::printf("shown %.6f\nrun %.6f\npeak-above-idle %llu\n", static_cast<double>(paint.paintedAtNs - startedNs) * 1e-9,
                runSeconds, static_cast<unsigned long long>(peak > idle ? peak - idle : 0));
    return 0;
}

WindowRunFigures measureWindowRun(const std::string& program, const std::string& source, const std::string& page,
                                  const std::vector<std::string>& environment)
{
    std::filesystem::remove(page);
    const std::string out = runChild({program, WindowRunFlag, source, page, std::to_string(monotonicNanoseconds())},
                                     environment);
    std::filesystem::remove(page);
    WindowRunFigures figures;
    std::istringstream lines(out);
    std::string key;
    double value = 0;
    while (lines >> key >> value) {
        if (key == "shown") figures.shownSeconds = value;
        else if (key == "run") figures.runSeconds = value;
        else if (key == "peak-above-idle") figures.peakAboveIdleBytes = value;
    }
    return figures;
}

}  // namespace quire::bench

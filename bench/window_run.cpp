/*
 * Times conversions through the real window in a child process and passes the figures to the
 * parent as text. measureWindowRun starts the program with a flag, the page's path and its own
 * clock reading; windowRunMain shows one window, waits for its first paint and sends each source
 * through go. The child prints a key and a number per line, and the parent reads them back, so
 * both sides must agree on the keys and their order.
 */
#include "bench/window_run.h"

#include "bench/child_process.h"
#include "bench/process_memory.h"
#include "bench/stopwatch.h"
#include "platform/qt/qt_event_pump.h"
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
        // Zero stands for not painted yet, so later repaints leave the first time as it is.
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
        // Without this limit a window that is never painted would keep the benchmark waiting for
        // good.
        if (waited.elapsed() > 10'000) throw std::runtime_error("the window never painted");
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

// Lets the shown window finish what start-up left queued, so that "idle" is the window at rest.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    // The nested loop goes on delivering events for 200 ms, where a plain sleep would leave them
    // queued.
    loop.exec();
}

// One GO through the window, from the click to the end of the run.
GoFigures go(Form1& window, const ScriptedMessageBox& messageBox, const std::string& source, const std::string& page)
{
    // An old page would also satisfy the check after the run that the page exists, even if nothing
    // had been written.
    std::filesystem::remove(page);
    window.Text2->setTextUtf8(source);
    window.Text3->setTextUtf8(page);
    settle();

    // Where the peak cannot be restarted, the old peak is the base, and only growth beyond it
    // counts: with 60 MB resident, an old peak of 90 MB and a run reaching 100 MB, the figure is
    // 10 MB instead of 40.
    const std::uint64_t idle = resetPeakResident() ? residentBytes() : peakResidentBytes();
    const Stopwatch run;
    // The figures below rely on click() returning only when the run is over.
    window.Command1->click();
    GoFigures figures;
    figures.seconds = run.seconds();
    const std::uint64_t peak = peakResidentBytes();
    // Both numbers are unsigned, so a peak below the base would wrap round to a huge figure
    // without this test.
    figures.peakAboveIdleBytes = static_cast<double>(peak > idle ? peak - idle : 0);

    // A run that put up any message is rejected, since its time would not be that of a plain
    // conversion.
    if (!messageBox.calls.empty()) throw std::runtime_error("the run asked or failed: " + messageBox.calls.front().prompt);
    if (window.caption() != run_text::IdleCaption || !std::filesystem::exists(page))
        throw std::runtime_error("the run did not write " + page);
    figures.pageBytes = static_cast<double>(std::filesystem::file_size(page));
    std::filesystem::remove(page);
    return figures;
}

}  // namespace

int windowRunMain(int argc, char** argv, const std::string& page, std::int64_t startedNs,
                  const std::vector<std::string>& sources, bool timePump)
{
    QApplication application(argc, argv);
    QtToolkit real;
    ScriptedMessageBox messageBox;
    Form1 window(bundleOf(real, {.messageBox = &messageBox}));
    FirstPaint paint;
    // The filter must be in place before the window is shown, or the first paint could go by
    // unseen.
    window.installEventFilter(&paint);
    window.showCentred();
    waitForFirstPaint(paint);

    // The start was read in the parent, so the figure includes creating the process and setting up
    // Qt.
    std::printf("shown %.6f\n", static_cast<double>(paint.paintedAtNs - startedNs) * 1e-9);
    for (const std::string& source : sources) {
        const GoFigures f = go(window, messageBox, source, page);
        std::printf("run %.6f\npeak-above-idle %.0f\npage %.0f\n", f.seconds, f.peakAboveIdleBytes, f.pageBytes);
    }
    if (!timePump) return 0;
    // What a run of a million passes spends in its pump alone, however little each pass does.
    QtEventPump pump;
    const Stopwatch pumping;
    for (int i = 0; i < 1'000'000; ++i) pump.pump();
    std::printf("million-pumps %.6f\n", pumping.seconds());
    return 0;
}

WindowRunFigures measureWindowRun(const std::string& program, const std::vector<std::string>& sources,
                                  const std::string& page, const std::vector<std::string>& environment,
                                  bool timePump)
{
    std::vector<std::string> arguments{program, timePump ? PumpingWindowRunFlag : WindowRunFlag, page,
                                       std::to_string(monotonicNanoseconds())};
    arguments.insert(arguments.end(), sources.begin(), sources.end());
    const std::string out = runChild(arguments, environment);
    WindowRunFigures figures;
    std::istringstream lines(out);
    std::string key;
    double value = 0;
    while (lines >> key >> value) {
        if (key == "shown") figures.shownSeconds = value;
        else if (key == "run") figures.go.push_back({value, 0, 0});
        else if (key == "peak-above-idle" && !figures.go.empty()) figures.go.back().peakAboveIdleBytes = value;
        else if (key == "page" && !figures.go.empty()) figures.go.back().pageBytes = value;
        else if (key == "million-pumps") figures.millionPumpsSeconds = value;
    }
    // Too few entries mean that the child's output broke off or could not be read, so the error
    // carries all of it.
    if (figures.go.size() != sources.size()) throw std::runtime_error("a window run gave no figures:\n" + out);
    return figures;
}

}  // namespace quire::bench

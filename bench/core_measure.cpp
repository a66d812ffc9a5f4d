#include "bench/core_measure.h"

#include "bench/stopwatch.h"
#include "core/conversion_run.h"
#include "core/scripted_run_window.h"
#include "platform/posix/posix_text_files.h"
#include "platform/scripted/scripted_toolkit.h"

#include <stdexcept>

namespace quire::bench {
namespace {

// Keeps only the last caption: recording all of them, as the test window does, would
// measure a vector of a million strings instead of the run.
class QuietRunWindow : public ScriptedRunWindow {
public:
    void setCaption(const std::string& text) override { lastCaption = text; }
    std::string lastCaption;
};

}  // namespace

double timeCoreRun(const std::string& source, const std::string& page)
{
    ScriptedToolkit services;
    PosixTextFiles files;
    const Toolkit toolkit = services.toolkit(&files);
    QuietRunWindow window;
    window.source = source;
    window.output = page;
    ConversionRun run(window, toolkit);

    const Stopwatch stopwatch;
    run.Command1_Click();
    const double seconds = stopwatch.seconds();
    if (!services.messageBox.calls.empty()) throw std::runtime_error("core run failed: " + services.messageBox.calls[0].prompt);
    if (window.lastCaption != run_text::IdleCaption) throw std::runtime_error("core run did not finish");
    return seconds;
}

double timePlainCopy(const std::string& source, const std::string& copy)
{
    PosixTextFiles files;
    const Stopwatch stopwatch;
    files.openInput(1, source);
    const std::string bytes = files.read(1, files.length(1));
    files.close(1);
    files.openOutput(1, copy);
    files.writeLine(1, bytes);
    files.close(1);
    return stopwatch.seconds();
}

}  // namespace quire::bench

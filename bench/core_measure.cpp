/*
 * Times the page build of a conversion run inside this process, and a plain file copy to set it
 * against. For the build, scripted services and a quiet window take the place of the real ones,
 * and one simulated click drives the whole run. The copy goes through the platform's file
 * services, and its time includes reading the source.
 */
#include "bench/core_measure.h"

#include "bench/stopwatch.h"
#include "core/window_run.h"
#include "platform/posix/posix_text_files.h"
#include "tests/support/memory_text_files.h"
#include "tests/support/scripted/scripted_toolkit.h"
#include "tests/support/scripted_run_window.h"

#include <filesystem>
#include <stdexcept>

namespace quire::bench {
namespace {

// Notes only whether the caption is back to the idle one: recording every caption, as the
// test window does, would measure a vector of a million strings instead of the run.
class QuietRunWindow : public ScriptedRunWindow {
public:
    void setCaption(std::string_view text) override { idle = text == run_text::IdleCaption; }
    bool idle = false;
};

}  // namespace

std::string contentOf(const std::string& path)
{
    PosixTextFiles files;
    files.openInput(1, path);
    std::string bytes = files.read(1, files.length(1));
    files.close(1);
    return bytes;
}

CoreFigures timeCoreBuild(const std::string& source, const std::string& page)
{
    ScriptedToolkit services;
    PosixTextFiles pageFiles;
    // The source is loaded here, before the stopwatch starts, so its reading is not part of the
    // figure. With no page path the real file services are not passed in at all.
    test_support::MemoryTextFiles files(contentOf(source), page.empty() ? nullptr : &pageFiles);
    const Toolkit toolkit = services.toolkit({.textFiles = &files});
    QuietRunWindow window;
    window.output = page;
    WindowRun run(window, toolkit);

    const Stopwatch stopwatch;
    run.Command1_Click();
    const double seconds = stopwatch.seconds();
    // Any message box counts as a failure, so a run that stopped to report something yields no
    // time.
    if (!services.messageBox.calls.empty()) throw std::runtime_error("core run failed: " + services.messageBox.calls[0].prompt);
    if (!window.idle || files.pageBytes == 0) throw std::runtime_error("core run did not finish");
    if (!page.empty()) std::filesystem::remove(page);
    return {seconds, files.pageBytes};
}

double timePlainCopy(const std::string& source, const std::string& copy)
{
    PosixTextFiles files;
    const Stopwatch stopwatch;
    const std::string bytes = contentOf(source);
    files.openOutput(1, copy);
    files.writeLine(1, bytes);
    files.close(1);
    return stopwatch.seconds();
}

}  // namespace quire::bench

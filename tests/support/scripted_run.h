#pragma once
// A conversion run on scripted services for tests: the window with its design values,
// the toolkit, a folder /books holding the source, and helpers to read the page back.
#include "core/window_run.h"
#include "platform/ansi_code_page.h"
#include "tests/support/scripted/scripted_toolkit.h"
#include "tests/support/scripted_run_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quire::test_support {

/// The lines joined as a page file holds them: each ended by CR LF, in windows-1251.
inline std::string pageLines(const std::vector<std::string>& utf8Lines)
{
    std::string page;
    for (const std::string& line : utf8Lines) page += line + "\r\n";
    return toAnsi(page);
}

class ScriptedRunTest : public ::testing::Test {
protected:
    ScriptedRunTest() { kit.textFiles.folders.insert("/books"); }

    /// Puts the source file (bytes as they lie on disk) in place and presses GO.
    void go(const std::string& sourceBytes)
    {
        kit.textFiles.files[window.source] = sourceBytes;
        run.Command1_Click();
    }
    /// Whether a file lies at the output path.
    bool pageWritten() const { return kit.textFiles.files.count(window.output) > 0; }
    /// The bytes at the output path (empty when there is none).
    std::string page() const
    {
        const auto it = kit.textFiles.files.find(window.output);
        return it == kit.textFiles.files.end() ? std::string() : it->second;
    }
    /// The prompts of every message box shown so far.
    std::vector<std::string> prompts() const { return kit.messageBox.prompts(); }

    ScriptedToolkit kit;
    ScriptedRunWindow window;
    WindowRun run{window, kit.toolkit()};
};

}  // namespace quire::test_support

// The progress bar's thread leaves out a draw that finds too little memory and draws again
// once there is some: the lack never leaves the thread, which would end the whole batch.
#include "cli/progress_bar.h"
#include "tests/support/memory_running_out.h"
#include "tests/support/memory_terminal.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quire::cli {
namespace {

using test_support::MemoryRunningOut;
using test_support::MemoryTerminal;

TEST(ProgressBarShortOfMemory, LeavesTheDrawOutAndDrawsOnceThereIsMemory)
{
    MemoryTerminal errors;
    const std::vector<std::string> sources{"book.txt"};
    BatchProgress progress(sources, 1);
    {
        ProgressBar bar(errors.terminal, progress, Language::English);
        {
            const MemoryRunningOut shortage(0);
            // Held until the bar has tried a draw and found no memory; this thread asks for none.
            const long before = MemoryRunningOut::refusals();
            while (MemoryRunningOut::refusals() == before) std::this_thread::yield();
        }
        while (errors.written().empty()) std::this_thread::yield();
    }
    EXPECT_NE(errors.written().find("0/1 books"), std::string::npos) << errors.written();
}

}  // namespace
}  // namespace quire::cli

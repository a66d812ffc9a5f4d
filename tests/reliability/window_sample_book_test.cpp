// The sample book that scripts/run leaves as a first start's source: the window's first GO,
// on its default paths, turns it into a page with every one of its paragraphs.
#include "platform/ansi_code_page.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/window_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quire::reliability {
namespace {

TEST(WindowSampleBook, FirstGoOnTheDefaultPathsMakesItsPage)
{
    WindowRun w;
    const std::string book = readFile(QUIRE_SAMPLE_BOOK);
    writeFile(w.folder / "input.txt", book);

    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts(), std::vector<std::string>{}) << "no message: the first GO just works";
    const std::string page = readFile(w.folder / "output.html");
    std::istringstream paragraphs(book);
    int count = 0;
    for (std::string paragraph; std::getline(paragraphs, paragraph); ++count)
        EXPECT_NE(page.find("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;" + toAnsi(paragraph)), std::string::npos) << paragraph;
    EXPECT_GE(count, 3) << "a few paragraphs";
    EXPECT_TRUE(w.idle());
}

}  // namespace
}  // namespace quire::reliability

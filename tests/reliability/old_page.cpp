/*
 * Sets up the starting files in a folder and later judges a run by reading that folder again; the
 * path is the only state kept, so the checks see whatever is on the disk at each call.
 */
#include "tests/reliability/old_page.h"

#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/shared_cases.h"

namespace quire::reliability {
namespace {

constexpr const char* Yesterday = "<html>old</html>\r\n";

}  // namespace

FolderWithOldPage::FolderWithOldPage(std::string folder) : folder_(std::move(folder))
{
    writeFile(folder_ + "/input.txt", FourPassSource);
    writeFile(folder_ + "/output.html", Yesterday);
}

testing::AssertionResult FolderWithOldPage::oldPageKept() const
{
    return sameBytes(readFile(folder_ + "/output.html"), Yesterday);
}

testing::AssertionResult FolderWithOldPage::newPageWritten() const
{
    return sameBytes(readFile(folder_ + "/output.html"), model::pageFile({}, FourPassSource));
}

testing::AssertionResult FolderWithOldPage::nothingElse() const
{
    const auto names = entriesIn(folder_);
    // The whole listing must match, so a missing file fails as well as an extra one.
    if (names == std::vector<std::string>{"input.txt", "output.html"}) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the folder holds " << testing::PrintToString(names);
}

void FolderWithOldPage::expectTheRealEndToLeaveThePage(const std::function<void()>& pressGo) const
{
    // The child runs in this test's folder, and what the disk holds after it is gone is all that counts.
    GTEST_FLAG_SET(death_test_style, "fast");
    // A pressGo that returns fails here, as does an exit with another code or death by a signal.
    EXPECT_EXIT(pressGo(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(oldPageKept());
    EXPECT_TRUE(nothingElse());
}

}  // namespace quire::reliability

#pragma once
// A folder holding the four-pass source and yesterday's page, and the only two things a
// run that was stopped or closed may leave there: the old page, or the whole new one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quire::reliability {

class FolderWithOldPage {
public:
    /// Writes the source as input.txt and yesterday's page as output.html into the folder.
    explicit FolderWithOldPage(std::string folder);

    /// Success when output.html is still yesterday's page.
    testing::AssertionResult oldPageKept() const;
    /// Success when output.html is the complete page of the source.
    testing::AssertionResult newPageWritten() const;
    /// Success when the folder holds the source and the page alone: no temporary file.
    testing::AssertionResult nothingElse() const;
    /// Presses GO in a forked child that the real End must end with exit code 0, then expects
    /// yesterday's page and nothing else on the disk.
    void expectTheRealEndToLeaveThePage(const std::function<void()>& pressGo) const;

private:
    std::string folder_;
};

}  // namespace quire::reliability

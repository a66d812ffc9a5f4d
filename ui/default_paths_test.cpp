// The default paths: beside a program its user may write beside (a build, a copy), else in
// the documents folder (an installed program).
#include "ui/default_paths.h"

#include "tests/support/scripted/scripted_services.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

TEST(DefaultPaths, AreInTheProgramsFolderIfWritableElseInTheDocumentsFolder)
{
    struct Case {
        bool writable;
        std::string source, page;
    };
    const Case cases[] = {
        {true, "/opt/quire/input.txt", "/opt/quire/output.html"},
        {false, "/home/reader/Documents/input.txt", "/home/reader/Documents/output.html"},
    };
    for (const Case& c : cases) {
        ScriptedProgramFolder folder;
        folder.userMayWrite = c.writable;
        const DefaultPaths paths = defaultPaths(folder);
        EXPECT_EQ(paths.source, c.source);
        EXPECT_EQ(paths.page, c.page);
    }
}

}  // namespace
}  // namespace quire

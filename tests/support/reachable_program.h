#pragma once
// `quire-press` for a shell line, which names it as a user would, by its name on the PATH: a
// copy in a folder of its own that any user may reach, wherever the build lies (a private home
// of mode 0700, a folder whose name a shell line would split). For --convert the program
// needs nothing beside it. QUIRE_PROGRAM is the built program.
#include "tests/support/temp_folder.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace quire::test_support {

class ReachableProgram {
public:
    ReachableProgram()
    {
        ::chmod(folder_.path().c_str(), 0755);
        std::filesystem::copy_file(QUIRE_PROGRAM, folder_ / "quire-press");
    }
    /// The folder that holds it, to put first on the PATH.
    const std::string& folder() const { return folder_.path(); }

private:
    TempFolder folder_;
};

}  // namespace quire::test_support

#pragma once
// The source and page paths the window starts with.
#include "platform/program_folder.h"

#include <string>

namespace quire {

struct DefaultPaths {
    std::string source;  ///< input.txt
    std::string page;    ///< output.html
};

/// input.txt and output.html in the program's folder; where its user may not write there
/// (an installed program), in the user's documents folder, so that a first GO can work.
DefaultPaths defaultPaths(const ProgramFolder& programFolder);

}  // namespace quire

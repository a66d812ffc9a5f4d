#pragma once
// Where the program lies; file names are appended to it with "/".
#include <string>

namespace quire {

class ProgramFolder {
public:
    virtual ~ProgramFolder() = default;
    /// The program's folder (UTF-8), without a trailing separator.
    virtual std::string path() const = 0;
};

}  // namespace quire

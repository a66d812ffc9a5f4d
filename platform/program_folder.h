#pragma once
// Where the program lies, file names appended to it with "/"; and, for a program its user
// may not write beside, where the user keeps documents instead.
#include <string>

namespace quire {

class ProgramFolder {
public:
    virtual ~ProgramFolder() = default;
    /// The program's folder (UTF-8), without a trailing separator.
    virtual std::string path() const = 0;
    /// True when the user may create files in the program's folder.
    virtual bool writable() const = 0;
    /// The user's documents folder (UTF-8), without a trailing separator.
    virtual std::string documents() const = 0;
};

}  // namespace quire

#pragma once
// Text files by number on the real file system. A page is written to a temporary file
// beside it and put in its place only once it is complete and on disk, so a failed
// write never destroys the page that was there; a page behind a symbolic link is replaced
// at the link's target, and the mode bits of a page it replaces are kept.
#include "platform/text_files.h"

#include <map>
#include <string>

namespace quire {

class PosixTextFiles : public TextFiles {
public:
    PosixTextFiles() = default;
    ~PosixTextFiles() override;
    PosixTextFiles(const PosixTextFiles&) = delete;
    PosixTextFiles& operator=(const PosixTextFiles&) = delete;

    void openInput(int number, const std::string& path) override;
    std::int64_t length(int number) override;
    std::string read(int number, std::int64_t count) override;
    void openOutput(int number, const std::string& path) override;
    void writeLine(int number, std::string_view text) override;
    void close(int number) override;
    bool exists(const std::string& path) override;

private:
    struct Open {
        int fd = -1;
        bool output = false;
        bool failed = false;       ///< a write failed: the page must not replace the old one
        std::string target;        ///< the file the page replaces (links resolved)
        std::string temporary;     ///< where the page is written until close
    };
    Open& opened(int number);
    void discard(Open& file);
    void commit(Open& file);
    std::map<int, Open> open_;
};

/// The run-time error number for a failed system call's errno, given the path it was about.
int errorNumberFor(int errnoValue, const std::string& path);

}  // namespace quire

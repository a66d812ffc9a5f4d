#pragma once
// Text files for measuring the core on its own: the source is handed over from memory
// without a copy and the page is only counted, so no file system takes part.
#include "platform/text_files.h"

#include <cstdint>
#include <string>

namespace quire::test_support {

class MemoryTextFiles : public TextFiles {
public:
    /// Files whose every input holds source; it can be read once.
    explicit MemoryTextFiles(std::string source) : source_(std::move(source)) {}

    void openInput(int, const std::string&) override {}
    std::int64_t length(int) override { return static_cast<std::int64_t>(source_.size()); }
    std::string read(int, std::int64_t) override { return std::move(source_); }
    void openOutput(int, const std::string&) override {}
    void writeLine(int, std::string_view text) override { pageBytes += text.size() + 2; }
    void close(int) override {}
    bool exists(const std::string&) override { return false; }

    std::uint64_t pageBytes = 0;  ///< bytes written, CR LF included

private:
    std::string source_;
};

}  // namespace quire::test_support

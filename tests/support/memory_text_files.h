#pragma once
// Text files for measuring the core on its own: the source is handed over from memory
// without a copy, and the page is only counted, or written through the real file services
// when the write is part of what is measured.
#include "platform/text_files.h"

#include <cstdint>
#include <string>

namespace quire::test_support {

class MemoryTextFiles : public TextFiles {
public:
    /// Files whose every input holds source; it can be read once. With pageFiles the page is
    /// also written through them, under the path it is opened with.
    explicit MemoryTextFiles(std::string source, TextFiles* pageFiles = nullptr)
        : source_(std::move(source)), pageFiles_(pageFiles)
    {
    }

    void openInput(int, const std::string&) override { reading_ = true; }
    std::int64_t length(int) override { return static_cast<std::int64_t>(source_.size()); }
    std::string read(int, std::int64_t) override { return std::move(source_); }
    void openOutput(int number, const std::string& path) override
    {
        if (pageFiles_) pageFiles_->openOutput(number, path);
    }
    void openNewOutput(int number, const std::string& path) override
    {
        if (pageFiles_) pageFiles_->openNewOutput(number, path);
    }
    void reserve(int number, std::int64_t bytes) override
    {
        if (pageFiles_) pageFiles_->reserve(number, bytes);
    }
    void write(int number, std::string_view text) override
    {
        pageBytes += text.size();
        if (pageFiles_) pageFiles_->write(number, text);
    }
    void writeLine(int number, std::string_view text) override
    {
        pageBytes += text.size() + 2;
        if (pageFiles_) pageFiles_->writeLine(number, text);
    }
    void close(int number) override
    {
        if (!reading_ && pageFiles_) pageFiles_->close(number);
        reading_ = false;
    }
    void discard(int number) override
    {
        if (!reading_ && pageFiles_) pageFiles_->discard(number);
        reading_ = false;
    }
    bool exists(const std::string&) override { return false; }
    bool sameFile(const std::string&, const std::string&) override { return false; }

    std::uint64_t pageBytes = 0;  ///< bytes written, CR LF included

private:
    std::string source_;
    TextFiles* pageFiles_;
    bool reading_ = false;  ///< the source is open, so a close is not the page's
};

}  // namespace quire::test_support

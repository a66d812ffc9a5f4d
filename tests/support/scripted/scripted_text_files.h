#pragma once
// Text files in memory for tests: folders and files by path, errors to raise on demand,
// and a write that fails after a number of bytes, as a full disk would.
#include "platform/text_files.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quire {

class ScriptedTextFiles : public TextFiles {
public:
    void openInput(int number, const std::string& path) override;
    std::int64_t length(int number) override;
    std::string read(int number, std::int64_t count) override;
    void openOutput(int number, const std::string& path) override;
    void openNewOutput(int number, const std::string& path) override;
    void reserve(int number, std::int64_t bytes) override;
    void write(int number, std::string_view text) override;
    void writeLine(int number, std::string_view text) override;
    void close(int number) override;
    void discard(int number) override;
    bool exists(const std::string& path) override;
    bool sameFile(const std::string& first, const std::string& second) override;
    std::string linkTarget(const std::string& path) override;

    std::map<std::string, std::string> files;  ///< path to content
    std::set<std::string> folders{"/"};       ///< existing folders ("/a/b" without a trailing "/")
    std::map<std::string, int> openErrors;     ///< path to the error number its opening raises
    std::map<std::string, std::string> links;  ///< a link's path to the file it leads to
    std::map<std::string, std::string> appearing;  ///< a page another program makes while a new one is written
    std::optional<std::size_t> diskSpace;      ///< bytes a page may take: more fails its reserve or write with 61
    std::vector<std::string> log;              ///< "openInput path", "close 1", ...

private:
    struct Open {
        std::string path;
        bool output = false;
        bool failed = false;
        bool mustBeNew = false;
        std::string pending;  ///< an output's page until close commits it
        std::size_t position = 0;
    };
    void checkOpenable(int number, const std::string& path) const;
    void append(int number, std::string_view text, bool lineEnd);
    std::map<int, Open> open_;
};

}  // namespace quire

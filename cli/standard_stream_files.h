#pragma once
// One book's file services on a terminal: "-" as the source reads standard input and "-" as
// the page writes standard output; every other path goes to the real file services, with
// their atomic page write. Standard output cannot take back what it was sent, so its page
// is held until the run commits it whole.
#include "platform/text_files.h"

#include <optional>
#include <string>

namespace quire::cli {

/// What standard input held, read to its end, or the error number its read failed with.
struct StandardInput {
    std::string bytes;
    int error = 0;
};

/// Reads standard input to its end; nothing when an interrupt broke into a read that waited.
std::optional<StandardInput> readStandardInput();

class StandardStreamFiles : public TextFiles {
public:
    /// Standard input as read (empty unless the book is "-"), and the real files for every other path.
    StandardStreamFiles(TextFiles& files, StandardInput input);

    void openInput(int number, const std::string& path) override;
    std::int64_t length(int number) override;
    std::string read(int number, std::int64_t count) override;
    void openOutput(int number, const std::string& path) override;
    void openNewOutput(int number, const std::string& path) override;
    /// Standard output needs no room.
    void reserve(int number, std::int64_t bytes) override;
    void write(int number, std::string_view text) override;
    void writeLine(int number, std::string_view text) override;
    void close(int number) override;
    void discard(int number) override;
    /// Standard output is never an existing page.
    bool exists(const std::string& path) override;
    /// Standard input and output are no file of their own.
    bool sameFile(const std::string& first, const std::string& second) override;

private:
    TextFiles& files_;
    int inputNumber_ = 0;   ///< the number standard input is open under; 0 when none
    int outputNumber_ = 0;  ///< the number standard output is open under; 0 when none
    StandardInput input_;
    std::string pendingOutput_;  ///< standard output's page until the run commits it
};

}  // namespace quire::cli

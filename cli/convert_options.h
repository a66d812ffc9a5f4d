#pragma once
// What `quire-press --convert` is asked to do: the page fields, with the window's design
// values for those not given, where the pages go, and how many books run at once.
#include "core/page_format.h"
#include "platform/source_decoding.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quire::cli {

/// The source (and page) that stands for standard input (and output).
inline constexpr const char* StandardStream = "-";

struct ConvertOptions {
    FieldTexts fields;             ///< the page fields, the window's design values unless given
    std::string picture;           ///< the background picture's name; empty for none
    std::optional<std::string> page;  ///< --page: the one source's page instead of the one beside it
    std::optional<std::string> pageDir;  ///< --page-dir: an existing folder that takes every page instead
    bool force = false;            ///< replace existing pages
    bool quiet = false;            ///< no progress bar and no summary line
    bool verbose = false;          ///< a line per book: the encoding it was read in, and how it was found
    int jobs = 0;                  ///< books at once; 0 for one per processor
    std::string sourceEncoding{AutomaticEncoding};  ///< --source-encoding: what every source is read in
    std::vector<std::string> sources;
};

enum class CommandKind { Convert, Help, Version };

struct ParsedCommand {
    CommandKind kind = CommandKind::Convert;
    ConvertOptions options;
};

/// What is wrong with the command line, and the argument it is about.
class UsageError : public std::runtime_error {
public:
    enum class Kind {
        UnknownOption, MissingValue, BadJobs, BadSize, NoSources, PageForSeveral, StandardInputTwice,
        NoPageDir, PageAndPageDir, OnePageForTwo, UnknownEncoding
    };
    /// OnePageForTwo names the first source as the argument, then the second and their page.
    UsageError(Kind kind, std::string argument, std::string otherSource = {}, std::string page = {});
    Kind kind() const { return kind_; }
    const std::string& argument() const { return argument_; }
    const std::string& otherSource() const { return otherSource_; }
    const std::string& page() const { return page_; }

private:
    Kind kind_;
    std::string argument_;
    std::string otherSource_;
    std::string page_;
};

/// The options as the window's design starts its fields: what a page gets when none is given.
ConvertOptions designOptions();

/// Reads the arguments (the program's name left out, "--convert" among them); throws UsageError.
ParsedCommand parseConvertArguments(const std::vector<std::string>& arguments);

}  // namespace quire::cli

#pragma once
// The run options of `quire-press --convert`, a row an option, as the page fields are rows of
// their own table: its names, its value, how it sets what the run is asked, its help in both
// languages, its entry in the manual and how the shell completes it. The parser, both
// helps, the manual's option list and the completion are made from these rows; adding an
// option is a row here and the code that uses its value.
#include "core/design_fields.h"
#include "core/page_format.h"
#include "platform/source_decoding.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quire {

/// The source (and page) that stands for standard input (and output).
inline constexpr const char* StandardStream = "-";
/// The most books `--jobs` runs at once.
inline constexpr int MostJobs = 1024;

/// What `quire-press --convert` is asked to do: the page fields, with the window's design
/// values for those not given, where the pages go, and how many books run at once.
struct ConvertOptions {
    FieldTexts fields;             ///< the page fields, the window's design values unless given
    std::string picture;           ///< the background picture's name; empty for none
    std::optional<std::string> page;  ///< the one source's page instead of the one beside it
    std::optional<std::string> pageDir;  ///< an existing folder that takes every page instead
    bool force = false;            ///< replace existing pages
    bool quiet = false;            ///< no progress bar and no summary line
    bool verbose = false;          ///< a line per book: the encoding it was read in, and how it was found
    int jobs = 0;                  ///< books at once; 0 for one per processor
    std::string sourceEncoding{AutomaticEncoding};  ///< what every source is read in
    bool plainText = false;        ///< every source as plain text, not markup
    std::vector<std::string> sources;
};

/// What is wrong with the command line, and the argument it is about.
class UsageError : public std::runtime_error {
public:
    enum class Kind {
        UnknownOption, MissingValue, ValueNotTaken, BadJobs, BadSize, NoSources, PageForSeveral,
        StandardInputTwice, NoPageDir, PageAndPageDir, OnePageForTwo, UnknownEncoding, BadText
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

/// What the shell offers as an option's value.
enum class ValueCompletion {
    Nothing,    ///< the option takes no value
    Pages,      ///< HTML files
    Folders,
    Jobs,       ///< 1 up to the processors
    Encodings,  ///< "auto" and the listed encodings
};

struct RunOptionRow {
    std::string_view name;  ///< the long option, "--page-dir"
    char letter;            ///< the short option's letter; 0 for none
    BothLanguages value;    ///< the value's name in the help; empty for an option without one
    /// Puts the value (empty for an option without one) into the options, or throws a
    /// UsageError; none for the options the doors answer themselves (--help, --version).
    void (*take)(ConvertOptions& options, const std::string& value);
    BothLanguages help;     ///< what the help says; a line break goes on under the text's column
    std::string_view manual;  ///< what the manual says, in English, plain text
    ValueCompletion completion;
};

/// The run options in the order the help and the manual list them.
extern const std::span<const RunOptionRow> RunOptionTable;

/// The row of a long option ("--force") or of a short one ("-q"); none for an unknown one.
const RunOptionRow* runOption(std::string_view spelling);

/// True for a row whose option takes a value.
inline bool takesValue(const RunOptionRow& row) { return !row.value.english.empty(); }

}  // namespace quire

/*
 * Turns the arguments of a conversion into a ParsedCommand in one pass from left to right,
 * starting from the window's design values so that a field not given keeps its default. Sources
 * pile up in order, while a repeated option overwrites its earlier value. An option's value may be
 * the next argument, which it takes by moving the cursor shared with the main loop. Rules that
 * span several arguments are checked after the pass, since options may follow sources. A broken
 * rule leaves as a UsageError; help and version return at once, before those checks.
 */
#include "cli/convert_options.h"

#include "core/design_fields.h"
#include "doors/arguments.h"
#include "platform/counted_text.h"

#include <sys/stat.h>

#include <charconv>
#include <string_view>

namespace quire::cli {
namespace {

// The largest count accepted: 1024 passes and 1025 is refused.
constexpr int MostJobs = 1024;

// The whole text has to be a decimal number from 1 to MostJobs. For "4x" the parse yields 4 but
// stops at the x, short of the end, so it is refused; an empty or overflowing text is refused
// through the error code.
int jobsFrom(const std::string& text)
{
    int jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > MostJobs)
        throw UsageError(UsageError::Kind::BadJobs, text);
    return jobs;
}

// Serves a single call of read(); next_ is the index of the first argument not yet taken.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    ParsedCommand read()
    {
        ParsedCommand command;
        command.options = designOptions();
        bool optionsEnded = false;
        // The cursor moves past an argument before it is handled, so that nextValue() finds the
        // one after it. The loop itself must not advance it again.
        for (next_ = 0; next_ < arguments_.size();) {
            const std::string& argument = arguments_[next_++];
            switch (classifyArgument(argument, optionsEnded)) {
            case ArgumentKind::File: command.options.sources.push_back(argument); break;
            case ArgumentKind::EndOfOptions: optionsEnded = true; break;
            case ArgumentKind::Convert: break;
            // Returns without check(), so help needs no source, and whatever follows it is left
            // unread. A faulty option before it has already thrown.
            case ArgumentKind::Help: command.kind = CommandKind::Help; return command;
            case ArgumentKind::Version: command.kind = CommandKind::Version; return command;
            case ArgumentKind::Option: readOption(argument, command.options); break;
            }
        }
        check(command.options);
        return command;
    }

private:
    void readOption(const std::string& argument, ConvertOptions& options)
    {
        if (argument == "--force") {
            options.force = true;
            return;
        }
        if (argument == "--quiet" || argument == "-q") {
            options.quiet = true;
            return;
        }
        if (argument == "--verbose" || argument == "-v") {
            options.verbose = true;
            return;
        }
        // Joined short forms come before the search for an equals sign, so "-oa=b.html" names the
        // page "a=b.html". Long options cannot match, as their second character is a dash.
        if (argument.rfind("-j", 0) == 0 && argument.size() > 2) {
            options.jobs = jobsFrom(argument.substr(2));
            return;
        }
        if (argument.rfind("-o", 0) == 0 && argument.size() > 2) {
            options.page = argument.substr(2);
            return;
        }
        // Splits at the first equals sign: "--title=a=b" gives the name "--title" and the value
        // "a=b". Without one, the name is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // Deferred because it may consume the next argument: a branch calls it once, after its
        // name has matched. An equals sign with nothing behind it gives an empty value and
        // consumes nothing.
        const auto value = [&] { return equals == std::string::npos ? nextValue(name) : argument.substr(equals + 1); };
        if (name == "-j" || name == "--jobs") {
            options.jobs = jobsFrom(value());
            return;
        }
        if (name == "--page" || name == "-o") {
            options.page = value();
            return;
        }
        if (name == "--source-encoding") {
            options.sourceEncoding = value();
            if (!isKnownEncoding(options.sourceEncoding)) throw UsageError(UsageError::Kind::UnknownEncoding, options.sourceEncoding);
            return;
        }
        if (name == "--page-dir") {
            options.pageDir = value();
            return;
        }
        // A row without a member pointer stands for the background picture, which is kept outside
        // the text fields. A length limit of 0 means no limit.
        for (const PageFieldRow& field : PageFieldTable) {
            if (name != field.option) continue;
            std::string text = value();
            // As the window's field would hold it: a size takes one character.
            if (field.lengthLimit != 0 && characterCount(text) > field.lengthLimit)
                throw UsageError(UsageError::Kind::BadSize, argument);
            (field.member ? options.fields.*field.member : options.picture) = std::move(text);
            return;
        }
        throw UsageError(UsageError::Kind::UnknownOption, name);
    }

    std::string nextValue(const std::string& name)
    {
        // The next argument is taken as it stands, even if it looks like an option.
        if (next_ >= arguments_.size()) throw UsageError(UsageError::Kind::MissingValue, name);
        return arguments_[next_++];
    }

    // The order decides which error is reported when several apply; the file system is asked last.
    static void check(const ConvertOptions& options)
    {
        if (options.sources.empty()) throw UsageError(UsageError::Kind::NoSources, {});
        if (options.page && options.sources.size() > 1) throw UsageError(UsageError::Kind::PageForSeveral, *options.page);
        int standardInputs = 0;
        for (const std::string& source : options.sources) standardInputs += source == StandardStream ? 1 : 0;
        if (standardInputs > 1) throw UsageError(UsageError::Kind::StandardInputTwice, StandardStream);
        if (options.pageDir) {
            if (options.page) throw UsageError(UsageError::Kind::PageAndPageDir, *options.pageDir);
            struct stat info {};
            // stat() follows symbolic links, so a link to a folder is accepted.
            if (::stat(options.pageDir->c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                throw UsageError(UsageError::Kind::NoPageDir, *options.pageDir);
        }
    }

    // Refers to the caller's list, which has to outlive the reader; the command returned holds its
    // own copies.
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
};

}  // namespace

// The base class is initialised before the members, so its message is built while argument still
// holds its text, before the move.
UsageError::UsageError(Kind kind, std::string argument, std::string otherSource, std::string page)
    : std::runtime_error("usage error: " + argument), kind_(kind), argument_(std::move(argument)),
      otherSource_(std::move(otherSource)), page_(std::move(page))
{
}

// Members not set here keep the defaults of ConvertOptions, such as jobs at 0.
ConvertOptions designOptions()
{
    ConvertOptions options;
    options.fields = designFieldTexts();
    options.picture = DesignPictureName;
    return options;
}

ParsedCommand parseConvertArguments(const std::vector<std::string>& arguments)
{
    return ArgumentReader(arguments).read();
}

}  // namespace quire::cli

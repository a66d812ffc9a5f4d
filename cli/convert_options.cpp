#include "cli/convert_options.h"

#include "core/design_fields.h"
#include "platform/counted_text.h"

#include <sys/stat.h>

#include <array>
#include <charconv>
#include <string_view>

namespace quire::cli {
namespace {

constexpr std::string_view ConvertFlag = "--convert";
constexpr std::string_view EndOfOptions = "--";
constexpr int MostJobs = 1024;

// The window's size fields hold one character.
constexpr std::size_t SizeFieldLimit = 1;

/// A page field's option and the field it sets.
struct ValueOption {
    std::string_view name;
    std::string FieldTexts::*field;
};

constexpr std::array FieldOptions = {
    ValueOption{"--author", &FieldTexts::author},
    ValueOption{"--title", &FieldTexts::title},
    ValueOption{"--face", &FieldTexts::face},
    ValueOption{"--author-size", &FieldTexts::authorSize},
    ValueOption{"--title-size", &FieldTexts::titleSize},
    ValueOption{"--body-size", &FieldTexts::bodySize},
    ValueOption{"--heading-colour", &FieldTexts::headingColour},
    ValueOption{"--text-colour", &FieldTexts::textColour},
    ValueOption{"--indent", &FieldTexts::indent},
};

bool isSizeOption(std::string_view name)
{
    return name == "--author-size" || name == "--title-size" || name == "--body-size";
}

int jobsFrom(const std::string& text)
{
    int jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > MostJobs)
        throw UsageError(UsageError::Kind::BadJobs, text);
    return jobs;
}

class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    ParsedCommand read()
    {
        ParsedCommand command;
        command.options = designOptions();
        bool optionsEnded = false;
        for (next_ = 0; next_ < arguments_.size();) {
            const std::string& argument = arguments_[next_++];
            if (optionsEnded || argument == StandardStream || argument.empty() || argument[0] != '-') {
                command.options.sources.push_back(argument);
            } else if (argument == EndOfOptions) {
                optionsEnded = true;
            } else if (argument == "--help" || argument == "-h") {
                command.kind = CommandKind::Help;
                return command;
            } else if (argument == "--version") {
                command.kind = CommandKind::Version;
                return command;
            } else {
                readOption(argument, command.options);
            }
        }
        check(command.options);
        return command;
    }

private:
    void readOption(const std::string& argument, ConvertOptions& options)
    {
        if (argument == ConvertFlag) return;
        if (argument == "--force") {
            options.force = true;
            return;
        }
        if (argument == "--quiet" || argument == "-q") {
            options.quiet = true;
            return;
        }
        if (argument.rfind("-j", 0) == 0 && argument.size() > 2) {
            options.jobs = jobsFrom(argument.substr(2));
            return;
        }
        if (argument.rfind("-o", 0) == 0 && argument.size() > 2) {
            options.page = argument.substr(2);
            return;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto value = [&] { return equals == std::string::npos ? nextValue(name) : argument.substr(equals + 1); };
        if (name == "-j" || name == "--jobs") {
            options.jobs = jobsFrom(value());
            return;
        }
        if (name == "--page" || name == "-o") {
            options.page = value();
            return;
        }
        if (name == "--page-dir") {
            options.pageDir = value();
            return;
        }
        if (name == "--background") {
            options.picture = value();
            return;
        }
        for (const ValueOption& option : FieldOptions) {
            if (name != option.name) continue;
            std::string text = value();
            if (isSizeOption(name) && characterCount(text) > SizeFieldLimit) throw UsageError(UsageError::Kind::BadSize, argument);
            options.fields.*option.field = std::move(text);
            return;
        }
        throw UsageError(UsageError::Kind::UnknownOption, name);
    }

    std::string nextValue(const std::string& name)
    {
        if (next_ >= arguments_.size()) throw UsageError(UsageError::Kind::MissingValue, name);
        return arguments_[next_++];
    }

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
            if (::stat(options.pageDir->c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                throw UsageError(UsageError::Kind::NoPageDir, *options.pageDir);
        }
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
};

}  // namespace

UsageError::UsageError(Kind kind, std::string argument, std::string otherSource, std::string page)
    : std::runtime_error("usage error: " + argument), kind_(kind), argument_(std::move(argument)),
      otherSource_(std::move(otherSource)), page_(std::move(page))
{
}

ConvertOptions designOptions()
{
    ConvertOptions options;
    options.fields = designFieldTexts();
    options.picture = DesignPictureName;
    return options;
}

bool asksForConversion(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        if (argument == EndOfOptions) return false;
        if (argument == ConvertFlag) return true;
    }
    return false;
}

ParsedCommand parseConvertArguments(const std::vector<std::string>& arguments)
{
    return ArgumentReader(arguments).read();
}

}  // namespace quire::cli

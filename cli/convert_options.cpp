#include "cli/convert_options.h"

#include "core/design_fields.h"
#include "doors/arguments.h"
#include "platform/counted_text.h"

#include <sys/stat.h>

#include <string_view>

namespace quire::cli {
namespace {

const PageFieldRow* pageField(std::string_view name)
{
    for (const PageFieldRow& field : PageFieldTable)
        if (name == field.option) return &field;
    return nullptr;
}

class ArgumentReader {
public:
    ArgumentReader(const std::vector<std::string>& arguments, const LocaleCodeSet& codeSet)
        : arguments_(arguments), codeSet_(codeSet)
    {
    }

    ParsedCommand read()
    {
        ParsedCommand command;
        command.options = designOptions();
        bool optionsEnded = false;
        for (next_ = 0; next_ < arguments_.size();) {
            const std::string& argument = arguments_[next_++];
            switch (classifyArgument(argument, optionsEnded)) {
            case ArgumentKind::File: command.options.sources.push_back(argument); break;
            case ArgumentKind::EndOfOptions: optionsEnded = true; break;
            case ArgumentKind::Convert: break;
            case ArgumentKind::Help: command.kind = CommandKind::Help; return command;
            case ArgumentKind::Version: command.kind = CommandKind::Version; return command;
            case ArgumentKind::Option:
                if (const auto answered = readOption(argument, command.options)) {
                    command.kind = *answered;
                    return command;
                }
                break;
            }
        }
        check(command.options);
        return command;
    }

private:
    /// Takes one option argument; the kind of command when it asks for the help or the version.
    std::optional<CommandKind> readOption(const std::string& argument, ConvertOptions& options)
    {
        if (argument.starts_with("--")) return readLong(argument, options);
        // Short options bundled: each letter an option, until one that takes a value takes
        // the rest of the argument, or the next argument when nothing is left.
        for (std::size_t at = 1; at < argument.size(); ++at) {
            const std::string spelling{'-', argument[at]};
            const RunOptionRow* row = runOption(spelling);
            if (!row) throw UsageError(UsageError::Kind::UnknownOption, spelling);
            if (!row->take) return answered(*row);
            if (!takesValue(*row)) {
                row->take(options, {});
                continue;
            }
            row->take(options, at + 1 < argument.size() ? argument.substr(at + 1) : nextValue(spelling));
            break;
        }
        return std::nullopt;
    }

    std::optional<CommandKind> readLong(const std::string& argument, ConvertOptions& options)
    {
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto value = [&] { return equals == std::string::npos ? nextValue(name) : argument.substr(equals + 1); };
        if (const RunOptionRow* row = runOption(name)) {
            if (!takesValue(*row) && equals != std::string::npos) throw UsageError(UsageError::Kind::ValueNotTaken, name);
            if (!row->take) return answered(*row);
            row->take(options, takesValue(*row) ? value() : std::string());
            return std::nullopt;
        }
        if (const PageFieldRow* field = pageField(name)) {
            // A text the locale cannot read would reach the page as something else.
            std::optional<std::string> text = codeSet_.toUtf8(value());
            if (!text) throw UsageError(UsageError::Kind::BadText, name);
            // As the window's field would hold it: a size takes one character of the box,
            // which counts a character beyond U+FFFF as two.
            if (field->lengthLimit != 0 && utf16Length(*text) > field->lengthLimit)
                throw UsageError(UsageError::Kind::BadSize, argument);
            (field->member ? options.fields.*field->member : options.picture) = std::move(*text);
            return std::nullopt;
        }
        throw UsageError(UsageError::Kind::UnknownOption, name);
    }

    /// What an option the doors answer themselves asks for.
    static CommandKind answered(const RunOptionRow& row)
    {
        return classifyArgument(row.name, false) == ArgumentKind::Version ? CommandKind::Version : CommandKind::Help;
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
    const LocaleCodeSet& codeSet_;
    std::size_t next_ = 0;
};

}  // namespace

ConvertOptions designOptions()
{
    ConvertOptions options;
    options.fields = designFieldTexts();
    options.picture = DesignPictureName;
    return options;
}

ParsedCommand parseConvertArguments(const std::vector<std::string>& arguments, const LocaleCodeSet& codeSet)
{
    return ArgumentReader(arguments, codeSet).read();
}

}  // namespace quire::cli

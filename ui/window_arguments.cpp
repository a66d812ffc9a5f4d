/*
 * Reduces the argument list to a single request, then answers it on the given streams. Reading
 * goes left to right, and the first help request or unknown option settles the result at once.
 * Version and files are only noted until the loop ends, where version outranks the file count.
 */
#include "ui/window_arguments.h"

#include "doors/arguments.h"
#include "doors/door_texts.h"
#include "doors/exit_status.h"
#include "doors/locale_code_set.h"
#include "doors/terminal_name.h"

#include <utility>

namespace quire {
namespace {

constexpr const char* ProgramName = "quire-press";
constexpr const char* UsageLine = "Usage: quire-press [FILE]";

WindowArguments mistake(std::string what)
{
    return {WindowArguments::Request::Mistake, std::nullopt, std::move(what)};
}

}  // namespace

WindowArguments readWindowArguments(const std::vector<std::string>& arguments)
{
    WindowArguments read;
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (const std::string& argument : arguments) {
        // `optionsEnded` carries over between arguments: in `-- --help` the first sets it, so the
        // second is classified as a file.
        switch (classifyArgument(argument, optionsEnded)) {
        case ArgumentKind::File: files.push_back(argument); break;
        case ArgumentKind::EndOfOptions: optionsEnded = true; break;
        case ArgumentKind::Help: read.request = WindowArguments::Request::Help; return read;
        // Reading goes on, so `--version --help` gives the help and `--version -x` a mistake.
        case ArgumentKind::Version: read.request = WindowArguments::Request::Version; break;
        // The conversion is the other door's: here --convert is as unknown as any option.
        case ArgumentKind::Convert:
        case ArgumentKind::Option: return mistake("unknown option '" + terminalName(argument) + "'");
        }
    }
    if (read.request == WindowArguments::Request::Version) return read;
    if (files.size() > 1) return mistake("one file at most, but " + std::to_string(files.size()) + " were given");
    // An empty argument is still a file: `""` yields an empty name, not `nullopt`.
    if (!files.empty()) read.sourceFile = files.front();
    return read;
}

std::optional<int> answerWithoutWindow(const WindowArguments& arguments, std::ostream& out, std::ostream& errors)
{
    switch (arguments.request) {
    case WindowArguments::Request::Window: return std::nullopt;
    case WindowArguments::Request::Help: printHelp(out); return 0;
    case WindowArguments::Request::Version: out << environmentCodeSet().fromUtf8(versionText()); return 0;
    case WindowArguments::Request::Mistake:
        errors << ProgramName << ": " << arguments.mistake << '\n' << UsageLine << '\n';
        return exit_status::UsageError;
    }
    // Reached only by a value outside the enumerators; running off the end would be undefined
    // behaviour.
    return std::nullopt;
}

void printHelp(std::ostream& out)
{
    // A terminal shows the help in its locale's code set, KOI8-R under ru_RU.KOI8-R.
    out << environmentCodeSet().fromUtf8(helpText(environmentLanguage()));
}

}  // namespace quire

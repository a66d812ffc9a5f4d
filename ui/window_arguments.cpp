#include "ui/window_arguments.h"

#include "cli/terminal_texts.h"

#include <utility>

namespace quire {
namespace {

constexpr const char* ProgramName = "quire-press";
constexpr const char* UsageLine = "Usage: quire-press [FILE]";
// What the shell's exit status says of a command line it could not take.
constexpr int UsageStatus = 2;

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
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--help") {
            read.request = WindowArguments::Request::Help;
            return read;
        } else if (!optionsEnded && argument == "--version") {
            read.request = WindowArguments::Request::Version;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            return mistake("unknown option '" + argument + "'");
        } else {
            files.push_back(argument);
        }
    }
    if (read.request == WindowArguments::Request::Version) return read;
    if (files.size() > 1) return mistake("one file at most, but " + std::to_string(files.size()) + " were given");
    if (!files.empty()) read.sourceFile = files.front();
    return read;
}

std::optional<int> answerWithoutWindow(const WindowArguments& arguments, std::ostream& out, std::ostream& errors)
{
    switch (arguments.request) {
    case WindowArguments::Request::Window: return std::nullopt;
    case WindowArguments::Request::Help: printHelp(out); return 0;
    case WindowArguments::Request::Version: out << cli::versionText(); return 0;
    case WindowArguments::Request::Mistake:
        errors << ProgramName << ": " << arguments.mistake << '\n' << UsageLine << '\n';
        return UsageStatus;
    }
    return std::nullopt;
}

void printHelp(std::ostream& out)
{
    out << cli::helpText(cli::environmentLanguage());
}

}  // namespace quire

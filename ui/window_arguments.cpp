#include "ui/window_arguments.h"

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
    case WindowArguments::Request::Version: out << ProgramName << ' ' << QUIRE_VERSION << '\n'; return 0;
    case WindowArguments::Request::Mistake:
        errors << ProgramName << ": " << arguments.mistake << '\n' << UsageLine << '\n';
        return UsageStatus;
    }
    return std::nullopt;
}

void printHelp(std::ostream& out)
{
    out << UsageLine << "\n"
        << "Opens the Quire Press window, which turns a text file, one paragraph per line,\n"
           "into an HTML page laid out like a page of a book.\n"
           "\n"
           "  FILE       the source text; the page is named beside it (book.txt gives book.html)\n"
           "  --help     show this help and leave\n"
           "  --version  show the version and leave\n"
           "  --         take what follows as the file, even if it begins with a dash\n";
}

}  // namespace quire

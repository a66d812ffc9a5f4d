#pragma once
// The command line of the window program: at most one file, handed over by a desktop's
// "Open with" or typed after the name, and the options that answer without a window. It is
// read before any QApplication exists, so that the answers need no display.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quire {

struct WindowArguments {
    enum class Request { Window, Help, Version, Mistake };
    Request request = Request::Window;
    std::optional<std::string> sourceFile;  ///< the file handed over, exactly as given
    std::string mistake;                    ///< what is wrong with the command line, for Mistake
};

/// Reads the arguments after the program's name.
WindowArguments readWindowArguments(const std::vector<std::string>& arguments);
/// Answers a request that needs no window on the streams (help and version on out, a
/// mistake and the usage line on errors) and gives the exit status; nothing for Window.
std::optional<int> answerWithoutWindow(const WindowArguments& arguments, std::ostream& out, std::ostream& errors);
/// The program's help, the same for both doors, in the language of the locale.
void printHelp(std::ostream& out);

}  // namespace quire

#pragma once
// The arguments both front doors know by name, and what any argument is to them. `quire-press`
// and the window program read their command lines from this one table, so that they agree
// on what asks for help, for the version and for a conversion, and on where options end.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quire {

enum class ArgumentKind {
    File,          ///< a file: a source of the window or of the conversion
    Convert,       ///< --convert: the terminal's conversion instead of the window
    Help,          ///< the program's help
    Version,       ///< the program's version
    EndOfOptions,  ///< --: every argument after it is a file
    Option,        ///< any other option, for the door to read or refuse
};

struct NamedArgument {
    std::string_view spelling;
    ArgumentKind kind;
};

/// The arguments both doors know by name, a row each.
inline constexpr std::array NamedArguments = {
    NamedArgument{"--convert", ArgumentKind::Convert},
    NamedArgument{"-h", ArgumentKind::Help},
    NamedArgument{"--help", ArgumentKind::Help},
    NamedArgument{"--version", ArgumentKind::Version},
    NamedArgument{"--", ArgumentKind::EndOfOptions},
};

/// What the argument is, once an EndOfOptions has or has not come before it. "-" and the
/// empty text are files.
ArgumentKind classifyArgument(std::string_view argument, bool optionsEnded);

/// True when the arguments (the program's name left out) ask for the terminal's conversion:
/// --convert before any --.
bool asksForConversion(const std::vector<std::string>& arguments);

}  // namespace quire

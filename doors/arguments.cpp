/*
 * Sorts one argument by the shared table, and looks for --convert in a command line by that same
 * sorting.
 */
#include "doors/arguments.h"

namespace quire {

ArgumentKind classifyArgument(std::string_view argument, bool optionsEnded)
{
    // The size test comes before front(), which must not be called on an empty text.
    if (optionsEnded || argument.size() < 2 || argument.front() != '-') return ArgumentKind::File;
    for (const NamedArgument& named : NamedArguments)
        if (argument == named.spelling) return named.kind;
    return ArgumentKind::Option;
}

bool asksForConversion(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        const ArgumentKind kind = classifyArgument(argument, false);
        if (kind == ArgumentKind::EndOfOptions) return false;
        if (kind == ArgumentKind::Convert) return true;
    }
    return false;
}

}  // namespace quire

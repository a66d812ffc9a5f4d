#pragma once
// The command line of `quire-press --convert` read into what the run is asked to do, by the
// conventions of getopt_long: "--option=value" or the value as the next argument, short
// options bundled ("-qj2"), "--" ending the options. The options themselves are the rows of
// the run option table and of the page field table.
#include "doors/locale_code_set.h"
#include "doors/run_options.h"

#include <string>
#include <vector>

namespace quire::cli {

using quire::ConvertOptions;
using quire::StandardStream;
using quire::UsageError;

enum class CommandKind { Convert, Help, Version };

struct ParsedCommand {
    CommandKind kind = CommandKind::Convert;
    ConvertOptions options;
};

/// The options as the window's design starts its fields: what a page gets when none is given.
ConvertOptions designOptions();

/// Reads the arguments (the program's name left out, "--convert" among them), the page fields'
/// texts in the code set they were typed in; throws UsageError.
ParsedCommand parseConvertArguments(const std::vector<std::string>& arguments,
                                    const LocaleCodeSet& codeSet = LocaleCodeSet::utf8());

}  // namespace quire::cli

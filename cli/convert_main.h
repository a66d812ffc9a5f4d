#pragma once
// The command line's front door: `quire-press --convert [options] SOURCE...` converts the
// books with no window, no display and no event loop of the window toolkit.
#include "doors/exit_status.h"

namespace quire::cli {

/// True when the command line asks for the terminal's conversion instead of the window.
bool asksForConversion(int argc, char** argv);
/// Runs the conversion the command line asks for; the process's exit status.
int convertMain(int argc, char** argv);

}  // namespace quire::cli

#pragma once
// Runs a program to its end and hands back what it printed: each window run gets a fresh
// process, so its memory peak and its start-up are its own.
#include <string>
#include <vector>

namespace quire::bench {

/// Runs the program with the arguments and the environment plus the extra "NAME=value"
/// entries (which override); returns its standard output, throws when it fails.
std::string runChild(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment);

}  // namespace quire::bench

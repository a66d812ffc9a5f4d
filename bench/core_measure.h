#pragma once
// The conversion run on its own, without a window, set against copying the same bytes:
// both go through the program's own file services to the real file system.
#include <string>

namespace quire::bench {

/// Seconds the core run takes to turn source into a page at page (absent beforehand).
double timeCoreRun(const std::string& source, const std::string& page);
/// Seconds the same file services take to copy source, byte for byte, to copy (absent beforehand).
double timePlainCopy(const std::string& source, const std::string& copy);

}  // namespace quire::bench

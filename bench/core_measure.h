#pragma once
// The page build of the conversion run on its own, with no window and no file system, set
// against copying the same bytes from file to file through the program's file services.
#include <string>

namespace quire::bench {

/// Seconds the conversion run takes to build and hand over the page for the source's bytes,
/// already in memory, with a pump that does nothing and a window that only keeps its caption.
double timeCoreBuild(const std::string& source);
/// Seconds the program's file services take to copy source, byte for byte, to copy (absent beforehand).
double timePlainCopy(const std::string& source, const std::string& copy);

}  // namespace quire::bench

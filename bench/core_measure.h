#pragma once
// The page build of the conversion run on its own, with no window and no file system, set
// against copying the same bytes from file to file through the program's file services;
// and the same build with the page written, the floor a window run stands on.
#include <cstdint>
#include <string>

namespace quire::bench {

struct CoreFigures {
    double seconds = 0;          ///< the run from GO to its end
    std::uint64_t pageBytes = 0; ///< the page it built, CR LF included
};

/// The conversion run building and handing over the page for the source's bytes, already in
/// memory, with a pump that does nothing and a window that only keeps its caption. With a
/// page path the page is written there through the program's file services (and removed after).
CoreFigures timeCoreBuild(const std::string& source, const std::string& page = {});
/// Every byte of the file, read through the program's file services.
std::string contentOf(const std::string& path);
/// Seconds the program's file services take to copy source, byte for byte, to copy (absent beforehand).
double timePlainCopy(const std::string& source, const std::string& copy);

}  // namespace quire::bench

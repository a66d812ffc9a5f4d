#pragma once
// The command line's own words on a terminal, in the language of the locale: its usage
// errors, summary and progress. The help and the version are both doors' (doors/); the
// messages of a run are not here: they are the window's, and in Russian always.
#include "cli/convert_options.h"
#include "doors/door_texts.h"

#include <string>

namespace quire::cli {

/// The lines a usage error prints, the hint at --help included.
std::string usageErrorText(Language language, const UsageError& error);

/// What one batch came to.
struct BatchCounts {
    int written = 0;
    int skipped = 0;
    int failed = 0;
    bool interrupted = false;
    bool leftBehind = false;  ///< the batch ended without workers that still wait on their sources
};
/// The summary line at the end of a batch, with its line end.
std::string summaryLine(Language language, const BatchCounts& counts, double seconds);

/// The words of the progress bar.
struct ProgressWords {
    const char* books;      ///< after "done/all"
    const char* megabytes;  ///< after the bytes
    const char* left;       ///< before the time left
};
ProgressWords progressWords(Language language);

/// A number with one decimal, the separator as the language writes it: "0,2" in Russian.
std::string oneDecimal(Language language, double number);

}  // namespace quire::cli

#pragma once
// One book through the one conversion run, as GO would do it in the window, on the
// terminal's services. Every book gets services of its own, so that books on other threads
// share nothing with it but standard error.
#include "cli/batch_progress.h"
#include "cli/convert_options.h"
#include "cli/terminal.h"
#include "core/run_outcome.h"
#include "doors/door_texts.h"

#include <optional>
#include <string>

namespace quire::cli {

/// Where the source's page goes: --page, standard output for standard input, or beside it
/// (or in --page-dir) with its extension replaced.
std::string pagePathFor(const ConvertOptions& options, const std::string& source);

/// Converts the source into its page and says how that ended; what went wrong is on the
/// terminal by then, and with --verbose what the source was read as, in the language given.
/// When the book may be put back, a run that finds too few file descriptors says nothing and
/// comes to nothing: the batch runs the book again with fewer books at once.
std::optional<RunEnd> convertBook(const ConvertOptions& options, Language language, const std::string& source,
                                  Terminal& terminal, BatchProgress::Slot& progress, bool mayPutBack);

}  // namespace quire::cli

#pragma once
// The books of one command line, several at once: each thread takes the next book not yet
// begun, and a book that fails fails alone. After an interrupt no further book begins.
#include "cli/batch_progress.h"
#include "cli/convert_options.h"
#include "cli/terminal.h"
#include "cli/terminal_texts.h"

namespace quire::cli {

/// The threads a batch runs on: --jobs or one per processor it may use, never more than its books.
int threadsFor(const ConvertOptions& options);

/// Converts every source on the progress's threads; the counts of what came of them. The
/// command line's own lines are in the language given.
BatchCounts convertBatch(const ConvertOptions& options, Language language, Terminal& terminal, BatchProgress& progress,
                         int threads);

}  // namespace quire::cli

#pragma once
// A batch's pages, checked before any is written: two sources whose pages are one file
// (the same source twice, a.txt and a.md, or two folders' x.txt with --page-dir) would
// have the second replace the first, or be skipped, depending on which thread is first.
#include "cli/convert_options.h"

namespace quire::cli {

/// Throws a UsageError naming the first two sources whose pages are one file.
void refusePageClashes(const ConvertOptions& options);

}  // namespace quire::cli

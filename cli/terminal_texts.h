#pragma once
// The program's own words on a terminal, in Russian under a Russian locale and in English
// otherwise: the help and the version of both doors, and the command line's usage errors,
// summary and progress. The messages of a run are not here: they are the window's, and in
// Russian always.
#include "cli/convert_options.h"

#include <functional>
#include <string>

namespace quire::cli {

enum class Language { English, Russian };

/// The language of the locale the environment names (LC_ALL, then LC_MESSAGES, then LANG).
Language languageOf(const std::function<const char*(const char*)>& environment);

/// The program's help, for both of its doors: `quire-press --help` and `quire-press --convert --help`.
std::string helpText(Language language);
/// The program's version line, for both doors.
std::string versionText();
/// The language of this process's locale variables.
Language environmentLanguage();
/// The lines a usage error prints, the hint at --help included.
std::string usageErrorText(Language language, const UsageError& error);

/// What one batch came to.
struct BatchCounts {
    int written = 0;
    int skipped = 0;
    int failed = 0;
    bool interrupted = false;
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

/// Seconds with one decimal, the separator as the language writes it.
std::string decimalSeconds(Language language, double seconds);

}  // namespace quire::cli

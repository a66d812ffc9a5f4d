#include "cli/convert_main.h"

#include "cli/batch.h"
#include "cli/batch_progress.h"
#include "cli/convert_options.h"
#include "cli/interrupt.h"
#include "cli/page_clashes.h"
#include "cli/progress_bar.h"
#include "cli/terminal.h"
#include "cli/terminal_texts.h"
#include "doors/arguments.h"
#include "platform/runtime_error.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace quire::cli {
namespace {

std::vector<std::string> argumentsOf(int argc, char** argv)
{
    // A program may be started with no arguments at all, not even its name.
    if (argc < 2) return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}

void print(int fd, const std::string& text)
{
    Terminal(fd).writeLine(text);
}

int exitStatusFor(const BatchCounts& counts)
{
    if (counts.interrupted) return exit_status::Interrupted;
    return counts.skipped + counts.failed > 0 ? exit_status::SomeNotWritten : exit_status::AllWritten;
}

// A thread's next book reuses the memory its last one freed instead of having the kernel hand
// it out and zero it afresh, page by page: books up to 32 MB come from the thread's own heap,
// which keeps what was freed for the next book, up to the largest book it had.
void keepFreedMemoryForTheNextBook()
{
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

int convert(const ConvertOptions& options, Language language)
{
    const auto start = std::chrono::steady_clock::now();
    catchInterrupts();
    keepFreedMemoryForTheNextBook();
    const int threads = threadsFor(options);
    BatchProgress progress(options.sources, threads);
    Terminal terminal(STDERR_FILENO);
    BatchCounts counts;
    {
        std::optional<ProgressBar> bar;
        try {
            if (terminal.isTerminal() && !options.quiet) bar.emplace(terminal, progress, language);
        } catch (const std::system_error&) {
            // No thread for the bar: the books go on without it.
        }
        counts = convertBatch(options, language, terminal, progress, threads);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!options.quiet) terminal.writeLine(summaryLine(language, counts, seconds));
    // Workers still wait on their sources and would go on with references into this batch:
    // the process ends here, with nothing of theirs begun on disk.
    if (counts.leftBehind) ::_exit(exitStatusFor(counts));
    return exitStatusFor(counts);
}

}  // namespace

bool asksForConversion(int argc, char** argv)
{
    return quire::asksForConversion(argumentsOf(argc, argv));
}

int convertMain(int argc, char** argv)
{
    const Language language = environmentLanguage();
    try {
        const ParsedCommand command = parseConvertArguments(argumentsOf(argc, argv), environmentCodeSet());
        switch (command.kind) {
        case CommandKind::Help: print(STDOUT_FILENO, helpText(language)); return exit_status::AllWritten;
        case CommandKind::Version: print(STDOUT_FILENO, versionText()); return exit_status::AllWritten;
        case CommandKind::Convert:
            refusePageClashes(command.options);
            return convert(command.options, language);
        }
    } catch (const UsageError& error) {
        print(STDERR_FILENO, usageErrorText(language, error));
    } catch (const std::bad_alloc&) {
        // Too little memory even for the batch's own lists: no book was begun, and saying so
        // asks for none.
        Terminal terminal(STDERR_FILENO);
        TerminalLine(terminal) << MessagePrefix << outOfMemoryMessage() << "\n";
        return exit_status::SomeNotWritten;
    }
    return exit_status::UsageError;
}

}  // namespace quire::cli

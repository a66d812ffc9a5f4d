#include "cli/progress_bar.h"

#include "doors/terminal_name.h"
#include "platform/counted_text.h"
#include "platform/path_parts.h"

#include <cstdio>
#include <new>

namespace quire::cli {
namespace {

constexpr int BarCells = 20;

std::string megabytes(std::int64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / 1e6);
    return text;
}

std::string minutesAndSeconds(double seconds)
{
    const long whole = static_cast<long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// The first characters of the line that fit the columns (one column a character).
std::string cutToColumns(const std::string& line, int columns)
{
    const std::size_t room = columns > 1 ? static_cast<std::size_t>(columns - 1) : 0;
    const std::size_t count = characterCount(line);
    if (count <= room) return line;
    return std::string(withoutLastCharacters(line, count - room));
}

}  // namespace

std::string progressLine(const ProgressFigures& f, double seconds, ProgressWords words, int columns)
{
    const double share = f.bytes > 0 ? static_cast<double>(f.bytesDone) / static_cast<double>(f.bytes)
                                     : (f.books > 0 ? static_cast<double>(f.booksDone) / f.books : 0.0);
    const int filled = std::min(BarCells, static_cast<int>(share * BarCells));
    std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(BarCells - filled), '.') + "] " +
                       std::to_string(f.booksDone) + "/" + std::to_string(f.books) + " " + words.books + "  " +
                       megabytes(f.bytesDone) + "/" + megabytes(f.bytes) + " " + words.megabytes + "  ";
    line += share > 0 && share < 1 ? words.left + std::string(" ") + minutesAndSeconds(seconds * (1 - share) / share)
                                   : words.left + std::string(" --:--");
    if (!f.current.empty()) line += "  " + terminalName(nameOf(f.current));
    return cutToColumns(line, columns);
}

ProgressBar::ProgressBar(Terminal& terminal, const BatchProgress& progress, Language language)
    : terminal_(terminal), progress_(progress), words_(progressWords(language)), thread_([this] {
          std::unique_lock lock(mutex_);
          while (!wake_.wait_for(lock, Interval, [this] { return stopping_; })) redraw();
      })
{
}

ProgressBar::~ProgressBar()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    terminal_.clearBar();
}

void ProgressBar::redraw()
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // A draw that finds too little memory is left out, and the next one tries again: the lack
    // must not leave the bar's thread, which would end the whole batch.
    try {
        terminal_.drawBar(progressLine(progress_.figures(), seconds, words_, terminal_.width()));
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace quire::cli

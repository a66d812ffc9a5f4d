#include "cli/progress_bar.h"

#include "doors/terminal_name.h"
#include "platform/counted_text.h"
#include "platform/path_parts.h"

#include <cstdio>
#include <new>

namespace quire::cli {
namespace {

constexpr int BarCells = 20;
// The pace of the first moments (starting threads, the first paragraphs) tells little of
// the rest: a batch of a fifth of a second once said "осталось 14:02". The time left shows
// once a second has gone and a hundredth of the batch is done.
constexpr double EstimateAfterSeconds = 1.0;
constexpr double EstimateAfterShare = 0.01;

std::string megabytes(Language language, std::int64_t bytes)
{
    return oneDecimal(language, static_cast<double>(bytes) / 1e6);
}

std::string minutesAndSeconds(double seconds)
{
    // Adding a half rounds to the nearest second: 89.6 becomes 90 and prints as 1:30.
    const long whole = static_cast<long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// The first characters of the line that fit the columns (one column a character).
std::string cutToColumns(const std::string& line, int columns)
{
    // One column stays free: 40 columns leave room for 39 characters.
    const std::size_t room = columns > 1 ? static_cast<std::size_t>(columns - 1) : 0;
    const std::size_t count = characterCount(line);
    if (count <= room) return line;
    return std::string(withoutLastCharacters(line, count - room));
}

}  // namespace

std::string progressLine(const ProgressFigures& f, double seconds, Language language, int columns)
{
    const ProgressWords words = progressWords(language);
    const double share = f.bytes > 0 ? static_cast<double>(f.bytesDone) / static_cast<double>(f.bytes)
                                     : (f.books > 0 ? static_cast<double>(f.booksDone) / f.books : 0.0);
    const int filled = std::min(BarCells, static_cast<int>(share * BarCells));
    std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(BarCells - filled), '.') + "] " +
                       std::to_string(f.booksDone) + "/" + std::to_string(f.books) + " " + words.books + "  " +
                       megabytes(language, f.bytesDone) + "/" + megabytes(language, f.bytes) + " " + words.megabytes +
                       "  ";
    const bool paceTells = seconds >= EstimateAfterSeconds && share >= EstimateAfterShare && share < 1;
    line += words.left + std::string(" ") + (paceTells ? minutesAndSeconds(seconds * (1 - share) / share) : "--:--");
    if (!f.current.empty()) line += "  " + terminalName(nameOf(f.current));
    return cutToColumns(line, columns);
}

ProgressBar::ProgressBar(Terminal& terminal, const BatchProgress& progress, Language language)
    : terminal_(terminal), progress_(progress), language_(language), thread_([this] {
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
    // The join must come before clearBar, or a last redraw could put the bar back.
    thread_.join();
    terminal_.clearBar();
}

void ProgressBar::redraw()
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // A draw that finds too little memory is left out, and the next one tries again: the lack
    // must not leave the bar's thread, which would end the whole batch.
    try {
        terminal_.drawBar(progressLine(progress_.figures(), seconds, language_, terminal_.width()));
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace quire::cli

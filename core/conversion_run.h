#pragma once
// The conversion run: turns the source file into the page, pass by pass, and returns what
// came of it. The page goes into its file as it grows, through a buffer of a megabyte, so
// that a run holds the source and little more. It knows no window: it reports to a
// listener, asks the overwrite question and reports a failure through the message box, and
// ends early when asked to stop, so the main window and the terminal are both front ends of
// this one run. Its texts are those of its messages; the window's captions are the window
// run's (core/window_run.h).
#include "core/book_markup.h"
#include "core/page_format.h"
#include "core/run_listener.h"
#include "core/run_outcome.h"
#include "core/run_request.h"
#include "core/run_services.h"
#include "core/run_state.h"
#include "platform/runtime_error.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quire {

namespace run_text {
inline constexpr const char* Title = "Warning!";
inline constexpr const char* Interrupted = "Конвертация прервана!";
inline constexpr const char* PageExists = " уже существует!\r\nЗаменить его?";  ///< after "Файл " and the page
inline constexpr const char* LinkedPage = "\r\nЭто ссылка: будет заменён файл ";
inline constexpr const char* SourceIsPage = "Страница не может заменить свой исходный файл!\r\n";
/// Followed by the count: the bytes of a UTF-8 source that were no UTF-8, read as windows-1251.
inline constexpr const char* StrayBytes = "Байтов вне UTF-8, прочитанных как windows-1251: ";
/// What both doors say of the line (from 1) where a browser would hide some of the book;
/// each goes on with how it shows all of it.
inline std::string hiddenTextAt(std::int64_t line)
{
    return "В строке " + std::to_string(line) + " есть текст, который браузер примет за разметку HTML и скроет";
}
}  // namespace run_text

/// How one run takes the book's text: as plain text, or as markup searched for text a
/// browser would hide.
struct BookPass {
    std::optional<BookText> plainText;
    std::optional<HiddenTextSearch> hiddenText;
};

class ConversionRun {
public:
    explicit ConversionRun(const RunServices& services);

    /// Reads the source, asks before replacing a page, builds and writes the page; what came of it.
    RunOutcome convert(const RunRequest& request, RunListener& listener);
    /// Asks the run under way to end at the top of its next pass.
    void requestStop() { state_.Stopped = true; }
    /// Drops the page in the making, as the program is about to end in the middle of the run:
    /// where the page could not be unnamed, no hidden file of it is left behind.
    void abandonPage();
    /// The run's variables, idle between runs.
    const RunState& state() const { return state_; }
    /// True while the run reads its source, before anything of the page exists.
    bool reading() const { return reading_; }
    /// True when the path names an existing file (not a folder), hidden files included.
    bool FileExists(const std::string& path);

private:
    /// Carries the run out, noting in the outcome what it read and how it ended.
    void build(const RunRequest& request, RunListener& listener, RunOutcome& outcome);
    /// Builds the page pass by pass into PageHtml, which goes on to the page's file as it
    /// fills, the book's text as the pass takes it; false when a stop ended it before the
    /// last pass.
    bool buildPage(const PageFields& fields, BookPass& pass, RunListener& listener);
    /// Opens the page for that many bytes; replacing only what the user agreed to replace.
    void openPage(const std::string& path, bool replaceAgreed, std::int64_t bytes);
    /// Sends PageHtml to the page's file once it holds a buffer's worth.
    void sendFullBuffer();
    /// The source's text from start to end for the page, searched as far as end for hidden
    /// text when the pass searches: as plain text it goes into PageHtml itself, a piece at a
    /// time, and nothing is left to append; otherwise as sendIfLong has it.
    std::string_view pageText(std::size_t start, std::size_t end, BookPass& pass);
    /// A paragraph's text or the last segment as the page takes it: a text longer than the
    /// buffer goes to the page's file straight from the source, after what PageHtml holds,
    /// and what is left for PageHtml is then empty.
    std::string_view sendIfLong(std::string_view text);
    /// Sends what PageHtml holds to the page's file and empties it.
    void sendBuffer();
    /// Idle again, as every end of a run leaves it.
    void becomeIdle();
    /// Reports the error of that number and notes it in the outcome.
    void fail(const RunRequest& request, int errorNumber, RunOutcome& outcome);
    /// Ends the run with the message that says why, and notes how it ended: nothing is written.
    void refuse(RunEnd end, const std::string& message, RunOutcome& outcome);

    RunServices toolkit_;  ///< a bundle of references, kept by value: callers hand over a temporary
    RunState state_;
    bool reading_ = false;
};

}  // namespace quire

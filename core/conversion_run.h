#pragma once
// The conversion run: GO turns the source file into the page, Stop and the close guard
// break into it. It drives its window only through RunWindow and the toolkit services, so
// the main window and the terminal are both front ends of this one run.
#include "core/page_format.h"
#include "core/run_services.h"
#include "core/run_window.h"
#include "platform/runtime_error.h"

#include <string>

namespace quire {

namespace run_text {
inline constexpr const char* Title = "Warning!";
inline constexpr const char* IdleCaption = "Quire™";
inline constexpr const char* Waiting = "Ожидайте...";
inline constexpr const char* Done = "Готово...";
inline constexpr const char* Interrupted = "Конвертация прервана!";
inline constexpr const char* LinkedPage = "\r\nЭто ссылка: будет заменён файл ";
inline constexpr const char* SourceIsPage = "Страница не может заменить свой исходный файл!\r\n";
inline constexpr const char* CloseQuestion = "Конвертация не завершена!\r\nОстановить и выйти?";
}  // namespace run_text

class ConversionRun {
public:
    ConversionRun(RunWindow& window, const RunServices& services);

    /// GO: reads the source, asks before replacing a page, builds and writes the page.
    void Command1_Click();
    /// Stop: asks the run to end at the top of its next pass.
    void Command3_Click();
    /// Close guard: during a run asks whether to stop and exit; Cancel true keeps the window.
    void Form_Unload(bool& Cancel);
    /// True when the path names an existing file (not a folder), hidden files included.
    bool FileExists(const std::string& path);

private:
    void convert();
    /// Builds PageHtml pass by pass; false when a stop ended it before the last pass.
    bool buildPage(const PageFields& fields);
    /// Writes the page; replacing only what the user agreed to replace.
    void writePage(const std::string& path, bool replaceAgreed);
    void finishRun();
    void fail(const RuntimeError& error);
    void refuse(const std::string& message);
    PageFields pageFields() const;

    RunWindow& window_;
    RunServices toolkit_;  ///< a bundle of references, kept by value: callers hand over a temporary
};

}  // namespace quire

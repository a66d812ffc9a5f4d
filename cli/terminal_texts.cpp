#include "cli/terminal_texts.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quire::cli {
namespace {

constexpr const char* EnglishHelp = R"(Usage: quire-press [FILE]
  or:  quire-press --convert [OPTION]... SOURCE...
Opens the Quire Press window, which turns a text file, one paragraph per line, into
an HTML page laid out like a page of a book. With --convert it does what the window's
GO does for each SOURCE, with no window and no display: each page goes beside its
source, its name's last extension replaced by ".html" (a.md gives a.html, chapter1
gives chapter1.html); a SOURCE of - reads standard input, and its page goes to
standard output. Two sources with one page are refused before any page is written.
Pages are written in windows-1251.

The window:
  FILE                         the source text; the page is named beside it,
                               its extension replaced
  --                           take what follows as the file, even if it begins
                               with a dash

The page fields of --convert (the window's starting values unless given):
      --author=TEXT            the author line (Автор)
      --title=TEXT             the title (Заголовок)
      --face=NAME              the font face of the page (Verdana)
      --author-size=N          the author line's font size, one character (4)
      --title-size=N           the title's font size, one character (5)
      --body-size=N            the paragraphs' font size, one character (3)
      --heading-colour=COLOUR  the author line, the title and the rule (#000000)
      --text-colour=COLOUR     the paragraphs (#000000)
      --background=NAME        the background picture, beside the page (bgr.jpg);
                               empty for none
      --indent=TEXT            what begins every paragraph (five times &nbsp;)

The run of --convert:
  -o, --page=PATH              the page of the one SOURCE; - for standard output
      --page-dir=DIR           put every page into the existing folder DIR
      --force                  replace existing pages (otherwise they are skipped)
  -j, --jobs=N                 convert N books at once (one per processor)
  -q, --quiet                  no progress bar and no summary line

  -h, --help                   show this help and exit
      --version                show the version and exit

Ctrl-C or SIGTERM stops every book in progress at its next paragraph: it leaves no
page, and the pages already written stay. Exit status of --convert: 0 when every
page was written, 1 when a book failed or was skipped, 2 for a usage error, 130 when
interrupted.
)";

constexpr const char* RussianHelp = R"(Использование: quire-press [ФАЙЛ]
         или: quire-press --convert [ПАРАМЕТР]... ИСХОДНЫЙ...
Открывает окно Quire Press, которое превращает текстовый файл (абзац в строке) в
HTML-страницу, свёрстанную как страница книги. С --convert делает для каждого
ИСХОДНОГО то же, что кнопка GO, но без окна и без дисплея: страница ложится рядом
с исходным файлом, последнее расширение имени сменяется на ".html" (a.md даёт
a.html, chapter1 - chapter1.html); ИСХОДНЫЙ "-" читается со стандартного ввода, и
его страница уходит на стандартный вывод. Два исходных файла с одной страницей
отвергаются, пока не записана ни одна страница. Страницы пишутся в windows-1251.

Окно:
  ФАЙЛ                         исходный текст; страница получит имя рядом с ним,
                               со сменой расширения
  --                           всё, что дальше, - имя файла, даже если оно
                               начинается с дефиса

Поля страницы для --convert (если не заданы, то как в окне при запуске):
      --author=ТЕКСТ           строка автора (Автор)
      --title=ТЕКСТ            заголовок (Заголовок)
      --face=ИМЯ               шрифт страницы (Verdana)
      --author-size=N          размер шрифта автора, один знак (4)
      --title-size=N           размер шрифта заголовка, один знак (5)
      --body-size=N            размер шрифта абзацев, один знак (3)
      --heading-colour=ЦВЕТ    цвет автора, заголовка и черты (#000000)
      --text-colour=ЦВЕТ       цвет абзацев (#000000)
      --background=ИМЯ         фоновый рисунок рядом со страницей (bgr.jpg);
                               пустое значение - без фона
      --indent=ТЕКСТ           начало каждого абзаца (пять раз &nbsp;)

Работа --convert:
  -o, --page=ПУТЬ              страница единственного ИСХОДНОГО; "-" - стандартный вывод
      --page-dir=ПАПКА         класть все страницы в существующую ПАПКУ
      --force                  заменять существующие страницы (иначе книга пропускается)
  -j, --jobs=N                 конвертировать N книг одновременно (по числу процессоров)
  -q, --quiet                  без индикатора хода и без итоговой строки

  -h, --help                   показать эту справку и выйти
      --version                показать версию и выйти

Ctrl-C или SIGTERM останавливают каждую начатую книгу на следующем абзаце: её страница
не пишется, а уже готовые страницы остаются. Код выхода --convert: 0, если записаны
все страницы, 1, если книга не сконвертирована или пропущена, 2 при ошибке в
параметрах, 130 при прерывании.
)";

std::string withArgument(const char* before, const std::string& argument, const char* after = "")
{
    return before + argument + after;
}

std::string usageProblem(Language language, const UsageError& error)
{
    const bool ru = language == Language::Russian;
    const std::string& a = error.argument();
    switch (error.kind()) {
    case UsageError::Kind::UnknownOption:
        return ru ? withArgument("неизвестный параметр ", a) : withArgument("unknown option ", a);
    case UsageError::Kind::MissingValue:
        return ru ? withArgument("параметру ", a, " нужно значение") : withArgument("option ", a, " needs a value");
    case UsageError::Kind::BadJobs:
        return ru ? withArgument("-j ждёт число книг от 1 до 1024, а не \"", a, "\"")
                  : withArgument("-j takes a number of books from 1 to 1024, not \"", a, "\"");
    case UsageError::Kind::BadSize:
        return a + (ru ? ": поле размера вмещает один знак" : ": a size field holds one character");
    case UsageError::Kind::NoSources:
        return ru ? "не указан ни один исходный файл" : "no source file named";
    case UsageError::Kind::PageForSeveral:
        return ru ? "--page задаёт страницу только одного исходного файла" : "--page names the page of one source only";
    case UsageError::Kind::StandardInputTwice:
        return ru ? "стандартный ввод (-) читается только один раз" : "standard input (-) is read once only";
    case UsageError::Kind::NoPageDir:
        return ru ? withArgument("--page-dir: нет папки ", a) : withArgument("--page-dir: no folder ", a);
    case UsageError::Kind::PageAndPageDir:
        return ru ? "--page и --page-dir вместе не задаются" : "--page and --page-dir do not go together";
    case UsageError::Kind::OnePageForTwo:
        return ru ? a + " и " + error.otherSource() + " дали бы одну страницу " + error.page()
                  : a + " and " + error.otherSource() + " would write one page, " + error.page();
    }
    return {};
}

}  // namespace

Language languageOf(const std::function<const char*(const char*)>& environment)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value == nullptr || *value == '\0') continue;
        return std::string_view(value).substr(0, 2) == "ru" ? Language::Russian : Language::English;
    }
    return Language::English;
}

Language environmentLanguage()
{
    return languageOf([](const char* name) { return std::getenv(name); });
}

std::string helpText(Language language)
{
    return language == Language::Russian ? RussianHelp : EnglishHelp;
}

std::string versionText()
{
    return "quire-press " QUIRE_VERSION "\n";
}

std::string usageErrorText(Language language, const UsageError& error)
{
    const char* hint = language == Language::Russian ? "Справка: quire-press --convert --help\n"
                                                     : "Try 'quire-press --convert --help'.\n";
    return "quire-press: " + usageProblem(language, error) + "\n" + hint;
}

std::string decimalSeconds(Language language, double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    std::string written = text;
    if (language == Language::Russian)
        for (char& c : written)
            if (c == '.') c = ',';
    return written;
}

std::string summaryLine(Language language, const BatchCounts& counts, double seconds)
{
    const std::string time = decimalSeconds(language, seconds);
    const auto n = [](int count) { return std::to_string(count); };
    if (language == Language::Russian)
        return "quire-press: записано " + n(counts.written) + ", пропущено " + n(counts.skipped) + ", с ошибкой " +
               n(counts.failed) + (counts.interrupted ? ", прервано" : "") + " за " + time + " с\n";
    return "quire-press: " + n(counts.written) + " written, " + n(counts.skipped) + " skipped, " + n(counts.failed) +
           " failed" + (counts.interrupted ? ", interrupted" : "") + " in " + time + " s\n";
}

ProgressWords progressWords(Language language)
{
    if (language == Language::Russian) return {"книг", "МБ", "осталось"};
    return {"books", "MB", "left"};
}

}  // namespace quire::cli

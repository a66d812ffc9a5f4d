#include "doors/door_texts.h"

#include <cstdlib>
#include <string_view>

namespace quire {
namespace {

constexpr const char* EnglishHelp = R"(Usage: quire-press [FILE]
  or:  quire-press --convert [OPTION]... SOURCE...
Opens the Quire Press window, which turns a text file, one paragraph per line, into
an HTML page laid out like a page of a book. With --convert it does what the window's
GO does for each SOURCE, with no window and no display: each page goes beside its
source, named as Browse names it (the last four characters of the path, ".txt",
give way to ".html"); a SOURCE of - reads standard input, and its page goes to
standard output. Pages are written in windows-1251.

The window:
  FILE                         the source text; the page is named beside it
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
      --page=PATH              the page of the one SOURCE; - for standard output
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
с исходным файлом под тем именем, что даёт ей Browse (последние четыре знака пути,
".txt", сменяются на ".html"); ИСХОДНЫЙ "-" читается со стандартного ввода, и его
страница уходит на стандартный вывод. Страницы пишутся в windows-1251.

Окно:
  ФАЙЛ                         исходный текст; страница получит имя рядом с ним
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
      --page=ПУТЬ              страница единственного ИСХОДНОГО; "-" - стандартный вывод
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

}  // namespace quire

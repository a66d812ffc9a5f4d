#include "doors/door_texts.h"

#include "core/design_fields.h"
#include "platform/counted_text.h"

#include <cstdlib>
#include <string_view>

namespace quire {
namespace {

constexpr const char* EnglishBeforeFields = R"(Usage: quire-press [FILE]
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

)";

constexpr const char* EnglishAfterFields = R"(
The run of --convert:
  -o, --page=PATH              the page of the one SOURCE; - for standard output
      --page-dir=DIR           put every page into the existing folder DIR
      --source-encoding=NAME   read every SOURCE in NAME, any name iconv knows
                               (koi8-u, cp866, utf-16le...); auto, the default,
                               goes by a byte-order mark, UTF-16, UTF-8 or the
                               detector of Cyrillic code pages; windows-1251 takes
                               the bytes as they are
      --force                  replace existing pages (otherwise they are skipped)
  -j, --jobs=N                 convert N books at once (one per processor)
  -q, --quiet                  no progress bar and no summary line
  -v, --verbose                a line per book: the encoding it was read in, and
                               whether it was detected, assumed or chosen

  -h, --help                   show this help and exit
      --version                show the version and exit

Ctrl-C or SIGTERM stops every book in progress at its next paragraph: it leaves no
page, and the pages already written stay. Exit status of --convert: 0 when every
page was written, 1 when a book failed or was skipped, 2 for a usage error, 130 when
interrupted.
)";

constexpr const char* RussianBeforeFields = R"(Использование: quire-press [ФАЙЛ]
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

)";

constexpr const char* RussianAfterFields = R"(
Работа --convert:
  -o, --page=ПУТЬ              страница единственного ИСХОДНОГО; "-" - стандартный вывод
      --page-dir=ПАПКА         класть все страницы в существующую ПАПКУ
      --source-encoding=ИМЯ    читать каждый ИСХОДНЫЙ в кодировке ИМЯ, любой, что знает
                               iconv (koi8-u, cp866, utf-16le...); auto, по умолчанию, -
                               по метке порядка байтов, по UTF-16, по UTF-8 или по
                               распознаванию кириллических кодовых страниц;
                               windows-1251 - байты как есть
      --force                  заменять существующие страницы (иначе книга пропускается)
  -j, --jobs=N                 конвертировать N книг одновременно (по числу процессоров)
  -q, --quiet                  без индикатора хода и без итоговой строки
  -v, --verbose                строка на книгу: в какой кодировке она прочитана и
                               определена ли кодировка, принята по умолчанию или выбрана

  -h, --help                   показать эту справку и выйти
      --version                показать версию и выйти

Ctrl-C или SIGTERM останавливают каждую начатую книгу на следующем абзаце: её страница
не пишется, а уже готовые страницы остаются. Код выхода --convert: 0, если записаны
все страницы, 1, если книга не сконвертирована или пропущена, 2 при ошибке в
параметрах, 130 при прерывании.
)";

constexpr std::size_t OptionColumn = 6;
constexpr std::size_t TextColumn = 31;

std::string_view in(Language language, BothLanguages texts)
{
    return language == Language::Russian ? texts.russian : texts.english;
}

BothLanguages valueName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return {"TEXT", "ТЕКСТ"};
    case FieldKind::Name: return {"NAME", "ИМЯ"};
    case FieldKind::Size: return {"N", "N"};
    case FieldKind::Colour: return {"COLOUR", "ЦВЕТ"};
    }
    return {};
}

/// The help's lines for one page field: its option and value, and what it is, with its design
/// value; a line break in the text goes on under the text's column.
std::string fieldLines(Language language, const PageFieldRow& field)
{
    std::string lines(OptionColumn, ' ');
    lines.append(field.option).append("=").append(in(language, valueName(field.kind)));
    const std::size_t used = OptionColumn + characterCount(lines.substr(OptionColumn));
    lines.append(used + 2 > TextColumn ? 2 : TextColumn - used, ' ');
    const std::string_view shown = in(language, field.shownDesign);
    lines.append(in(language, field.help)).append(" (").append(shown.empty() ? field.designValue : shown).append(")");
    for (const char c : in(language, field.helpAfter)) {
        lines += c;
        if (c == '\n') lines.append(TextColumn, ' ');
    }
    return lines + "\n";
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
    const bool russian = language == Language::Russian;
    std::string help = russian ? RussianBeforeFields : EnglishBeforeFields;
    help += russian ? "Поля страницы для --convert (если не заданы, то как в окне при запуске):\n"
                    : "The page fields of --convert (the window's starting values unless given):\n";
    for (const PageFieldRow& field : PageFieldTable) help += fieldLines(language, field);
    return help + (russian ? RussianAfterFields : EnglishAfterFields);
}

std::string versionText()
{
    return "quire-press " QUIRE_VERSION "\n";
}

}  // namespace quire

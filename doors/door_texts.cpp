/*
 * Builds the help and version texts as strings, in English or Russian, and picks the language from
 * the environment. helpText joins a fixed opening, one entry for each row of PageFieldTable and
 * RunOptionTable, and closing lines that take their numbers from the exit status constants, so a
 * new table row reaches the help without a change here. Both kinds of row pass through
 * optionColumn and textColumn, which share the column constants. No state is kept between calls.
 */
#include "doors/door_texts.h"

#include "core/design_fields.h"
#include "doors/exit_status.h"
#include "doors/run_options.h"
#include "platform/counted_text.h"

#include <cstdlib>
#include <string_view>

namespace quire {
namespace {

// Printed exactly as it stands, spaces and line breaks included. Its option lines are aligned by
// hand with TextColumn, so a change of that constant has to be repeated here and in the Russian
// text. A closing parenthesis directly before a double quote would end the literal.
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

/// What ends the help: how a batch stops, and the exit statuses.
std::string closingLines(Language language)
{
    namespace status = exit_status;
    const auto n = [](int code) { return std::to_string(code); };
    if (language == Language::Russian)
        return "\nCtrl-C или SIGTERM останавливают каждую начатую книгу на следующем абзаце: её страница\n"
               "не пишется, а уже готовые страницы остаются. Код выхода --convert: " + n(status::AllWritten) +
               ", если записаны\nвсе страницы, " + n(status::SomeNotWritten) +
               ", если книга не сконвертирована или пропущена, " + n(status::UsageError) + " при ошибке в\nпараметрах, " +
               n(status::Interrupted) + " при прерывании.\n";
    return "\nCtrl-C or SIGTERM stops every book in progress at its next paragraph: it leaves no\n"
           "page, and the pages already written stay. Exit status of --convert: " + n(status::AllWritten) +
           " when every\npage was written, " + n(status::SomeNotWritten) + " when a book failed or was skipped, " +
           n(status::UsageError) + " for a usage error, " + n(status::Interrupted) + " when\ninterrupted.\n";
}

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

constexpr std::size_t LetterColumn = 2;
// Lies four past LetterColumn because a short option such as "-h, " fills four characters; the two
// branches of optionColumn line up only while that difference holds.
constexpr std::size_t OptionColumn = 6;
constexpr std::size_t TextColumn = 31;

std::string_view in(Language language, BothLanguages texts)
{
    return language == Language::Russian ? texts.russian : texts.english;
}

/// A help line's option column: the short option, if any, the long one and its value, padded
/// to the text's column.
std::string optionColumn(char letter, std::string_view option, std::string_view value)
{
    std::string column(LetterColumn, ' ');
    column += letter != 0 ? std::string{'-', letter, ',', ' '} : std::string(OptionColumn - LetterColumn, ' ');
    column.append(option);
    if (!value.empty()) column.append("=").append(value);
    // Counts characters, not bytes: "ФАЙЛ" is 4 letters but 8 bytes in UTF-8, and size() would
    // leave the padding 4 spaces short.
    const std::size_t used = OptionColumn + characterCount(std::string_view(column).substr(OptionColumn));
    // At least two spaces part the option from its text. With used at 18, 13 spaces reach column
    // 31; with used at 30, two are added and the text starts at 32. The test also keeps the
    // unsigned subtraction from wrapping when the option is longer than the column.
    return column.append(used + 2 > TextColumn ? 2 : TextColumn - used, ' ');
}

/// The text after the option column: a line break goes on under the text's column.
std::string textColumn(std::string_view text)
{
    std::string lines;
    for (const char c : text) {
        lines += c;
        if (c == '\n') lines.append(TextColumn, ' ');
    }
    return lines;
}

/// The help's lines for one page field: its option and value, and what it is, with its design
/// value.
std::string fieldLines(Language language, const PageFieldRow& field)
{
    // An empty shownDesign means the design value can be shown as it is; otherwise the row's
    // wording in the chosen language stands in for it.
    const std::string_view shown = in(language, field.shownDesign);
    return optionColumn(0, field.option, in(language, fieldValueName(field.kind))) + textColumn(in(language, field.help)) +
           " (" + std::string(shown.empty() ? field.designValue : shown) + ")" +
           textColumn(in(language, field.helpAfter)) + "\n";
}

/// The help's lines for the run options; those the doors answer themselves come last, apart.
std::string runOptionLines(Language language)
{
    std::string lines;
    bool apart = false;
    for (const RunOptionRow& row : RunOptionTable) {
        // Puts one empty line before the first row without a take; the flag stops a second. Such
        // rows have to be last in RunOptionTable, or later ones would land in the wrong group.
        if (!row.take && !apart) lines += "\n", apart = true;
        lines += optionColumn(row.letter, row.name, in(language, row.value)) + textColumn(in(language, row.help)) + "\n";
    }
    return lines;
}

}  // namespace

Language languageOf(const std::function<const char*(const char*)>& environment)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        // An empty variable counts as unset and the next is tried. The first one with a value
        // decides alone: LC_ALL=C gives English even when LANG is ru_RU.UTF-8.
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
    help += russian ? "\nРабота --convert:\n" : "\nThe run of --convert:\n";
    return help + runOptionLines(language) + closingLines(language);
}

std::string versionText()
{
    // QUIRE_VERSION has to expand to a string literal, since the compiler joins the three adjacent
    // pieces into one.
    return "quire-press " QUIRE_VERSION "\n";
}

}  // namespace quire

/*
 * Builds the command line's own sentences as strings and leaves the writing to the caller. Each
 * function takes the language as an argument and treats whatever is not Russian as English. A
 * usage error passes through usageProblem, which words the problem, and usageErrorText, which adds
 * the prefix and the hint; the summary gets its seconds from oneDecimal.
 */
#include "cli/terminal_texts.h"

#include "doors/terminal_name.h"

#include <cstdio>

namespace quire::cli {
namespace {

// The argument being a std::string is what makes the two additions valid; two bare literals could
// not be added.
std::string withArgument(const char* before, const std::string& argument, const char* after = "")
{
    return before + argument + after;
}

std::string usageProblem(Language language, const UsageError& error)
{
    const bool ru = language == Language::Russian;
    // Arguments are the user's names and words: any of them may hold a control character.
    const std::string a = terminalName(error.argument());
    switch (error.kind()) {
    case UsageError::Kind::UnknownOption:
        return ru ? withArgument("неизвестный параметр ", a) : withArgument("unknown option ", a);
    case UsageError::Kind::MissingValue:
        return ru ? withArgument("параметру ", a, " нужно значение") : withArgument("option ", a, " needs a value");
    case UsageError::Kind::ValueNotTaken:
        return ru ? withArgument("параметр ", a, " не принимает значения") : withArgument("option ", a, " takes no value");
    case UsageError::Kind::BadJobs: {
        // The limit is taken from MostJobs, so the message follows when the constant changes.
        const std::string most = std::to_string(MostJobs);
        return ru ? "-j ждёт число книг от 1 до " + most + ", а не \"" + a + "\""
                  : "-j takes a number of books from 1 to " + most + ", not \"" + a + "\"";
    }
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
        // Only the first argument was quoted above; the other source and the page are names too
        // and need terminalName here.
        return ru ? a + " и " + terminalName(error.otherSource()) + " дали бы одну страницу " + terminalName(error.page())
                  : a + " and " + terminalName(error.otherSource()) + " would write one page, " + terminalName(error.page());
    case UsageError::Kind::BadText:
        return a + (ru ? ": текст не в кодировке локали" : ": the text is not valid in the locale's encoding");
    case UsageError::Kind::UnknownEncoding:
        return ru ? withArgument("неизвестная кодировка \"", a, "\"") : withArgument("unknown encoding \"", a, "\"");
    }
    // Reached only by a kind without a case above; usageErrorText would then print its prefix, an
    // empty line's end and the hint. With no default label, a compiler that checks enum switches
    // can point out a new kind.
    return {};
}

}  // namespace

std::string usageErrorText(Language language, const UsageError& error)
{
    const char* hint = language == Language::Russian ? "Справка: quire-press --convert --help\n"
                                                     : "Try 'quire-press --convert --help'.\n";
    return MessagePrefix + usageProblem(language, error) + "\n" + hint;
}

std::string oneDecimal(Language language, double number)
{
    char text[32];
    // Rounds to the nearest tenth: 0.06 gives 0.1, and 3.25, an exact tie in binary, gives 3.2 as
    // the test expects.
    std::snprintf(text, sizeof text, "%.1f", number);
    std::string written = text;
    // Only a point is replaced, so a comma that the C locale has already put there stays.
    if (language == Language::Russian)
        for (char& c : written)
            if (c == '.') c = ',';
    return written;
}

// Counts of zero are written too, so the line keeps its shape, and an interrupt adds one word
// before the time. One book written and an interrupt after 0.06 s read "записано 1, пропущено 0, с
// ошибкой 0, прервано за 0,1 с". No noun follows the counts, so no plural forms are needed.
std::string summaryLine(Language language, const BatchCounts& counts, double seconds)
{
    const std::string time = oneDecimal(language, seconds);
    const auto n = [](int count) { return std::to_string(count); };
    if (language == Language::Russian)
        return MessagePrefix + ("записано " + n(counts.written)) + ", пропущено " + n(counts.skipped) + ", с ошибкой " +
               n(counts.failed) + (counts.interrupted ? ", прервано" : "") + " за " + time + " с\n";
    return MessagePrefix + n(counts.written) + " written, " + n(counts.skipped) + " skipped, " + n(counts.failed) +
           " failed" + (counts.interrupted ? ", interrupted" : "") + " in " + time + " s\n";
}

ProgressWords progressWords(Language language)
{
    // The values fill ProgressWords by position, so their order must match its fields. They point
    // to literals, which outlive any use of the struct.
    if (language == Language::Russian) return {"книг", "МБ", "осталось"};
    return {"books", "MB", "left"};
}

}  // namespace quire::cli

/*
 * Keeps the run options as a constant table and finds the row for a spelling typed on the command
 * line. A row's take function writes the value into the ConvertOptions it is handed, so nothing
 * here remembers a run. The job count and the encoding are checked as they are taken, and a
 * refused one ends in a UsageError. Two rows have no take function, so a caller handles those
 * options before calling it.
 */
#include "doors/run_options.h"

#include <charconv>

namespace quire {
namespace {

// The whole text has to be one decimal number from 1 to MostJobs: "8" gives 8, while "", " 8",
// "+8", "0", "-3" and "1025" are refused, as is a number too large for int. A typed 0 thus cannot
// stand for the one-per-processor default.
int jobsFrom(const std::string& text)
{
    int jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    // from_chars reports success once it has read a leading number, so only the comparison with
    // the end refuses "8x".
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > MostJobs)
        throw UsageError(UsageError::Kind::BadJobs, text);
    return jobs;
}

}  // namespace

// The base class is built before the members, so the message copies argument while it still has
// its text; only then is it moved into argument_.
UsageError::UsageError(Kind kind, std::string argument, std::string otherSource, std::string page)
    : std::runtime_error("usage error: " + argument), kind_(kind), argument_(std::move(argument)),
      otherSource_(std::move(otherSource)), page_(std::move(page))
{
}

namespace {

// The value name does more than fill the help: takesValue looks for a non-empty English one, so a
// switch leaves it as {} and its lambda ignores the string. The lambdas capture nothing, which
// lets them convert to plain function pointers. Each assigns, so taking --jobs 2 and then --jobs 4
// into the same options leaves 4.
constexpr RunOptionRow RunOptionRows[] = {
    {"--page", 'o', {"PATH", "ПУТЬ"}, [](ConvertOptions& o, const std::string& v) { o.page = v; },
     {"the page of the one SOURCE; - for standard output", "страница единственного ИСХОДНОГО; \"-\" - стандартный вывод"},
     "The page of the one SOURCE; - for standard output.", ValueCompletion::Pages},
    {"--page-dir", 0, {"DIR", "ПАПКА"}, [](ConvertOptions& o, const std::string& v) { o.pageDir = v; },
     {"put every page into the existing folder DIR", "класть все страницы в существующую ПАПКУ"},
     "Put every page into the existing folder DIR under its own name instead of beside its source; a missing DIR "
     "is a usage error.",
     ValueCompletion::Folders},
    {"--source-encoding", 0, {"NAME", "ИМЯ"},
     [](ConvertOptions& o, const std::string& v) {
         // Checked before the assignment, so a refused name leaves sourceEncoding as it was.
         if (!isKnownEncoding(v)) throw UsageError(UsageError::Kind::UnknownEncoding, v);
         o.sourceEncoding = v;
     },
     {"read every SOURCE in NAME, any name iconv knows\n(koi8-u, cp866, utf-16le...); auto, the default,\ngoes by a "
      "byte-order mark, UTF-16, UTF-8 or the\ndetector of Cyrillic code pages; windows-1251 takes\nthe bytes as they are",
      "читать каждый ИСХОДНЫЙ в кодировке ИМЯ, любой, что знает\niconv (koi8-u, cp866, utf-16le...); auto, по "
      "умолчанию, -\nпо метке порядка байтов, по UTF-16, по UTF-8 или по\nраспознаванию кириллических кодовых "
      "страниц;\nwindows-1251 - байты как есть"},
     "Read every SOURCE in NAME, any name iconv(1) knows (koi8-r, cp866, utf-16le...); windows-1251 takes the bytes "
     "as they are. auto, the default, reads each source as described above. An unknown name is a usage error.",
     ValueCompletion::Encodings},
    {"--plain-text", 0, {}, [](ConvertOptions& o, const std::string&) { o.plainText = true; },
     {"take every SOURCE as plain text: its &, < and > are\nshown as they stand, not read as HTML markup (the\npage "
      "fields stay markup); without it, a book that\nholds markup a browser hides is told of",
      "брать каждый ИСХОДНЫЙ как простой текст: знаки &, < и >\nвидны как есть, а не читаются как разметка HTML (поля\n"
      "страницы остаются разметкой); без него о книге с\nразметкой, которую браузер скроет, будет сказано"},
     "Take every SOURCE as plain text: its &, < and > are written as &amp;, &lt; and &gt;, so that a browser shows "
     "them as they stand instead of reading them as HTML markup. The page fields stay markup. Without it a book's "
     "lines are markup as they always were, and a book that holds text a browser would hide (a < before a letter, "
     "/, ! or ?, or a reference such as &amp;) gets a message naming its first such line; its page is written all "
     "the same.",
     ValueCompletion::Nothing},
    {"--force", 0, {}, [](ConvertOptions& o, const std::string&) { o.force = true; },
     {"replace existing pages (otherwise they are skipped)", "заменять существующие страницы (иначе книга пропускается)"},
     "Replace pages that exist; without it, a book whose page exists is skipped with a message, and so is one whose "
     "page another program makes while the book is converted.",
     ValueCompletion::Nothing},
    {"--jobs", 'j', {"N", "N"}, [](ConvertOptions& o, const std::string& v) { o.jobs = jobsFrom(v); },
     {"convert N books at once (one per processor it may use)",
      "конвертировать N книг одновременно (по числу доступных процессоров)"},
     "Convert N books at once (unless told, one per processor the process may use: those of its CPU affinity, as "
     "taskset(1) or a container sets it, no more than its cgroup's CPU limit allows). Each book's failure is its own: "
     "the others go on.",
     ValueCompletion::Jobs},
    {"--quiet", 'q', {}, [](ConvertOptions& o, const std::string&) { o.quiet = true; },
     {"no progress bar, no summary line, no word of markup",
      "без индикатора хода, итоговой строки и слов о разметке"},
     "No progress bar, no summary line and no message of hidden text; the other messages stay. Without it, standard "
     "error shows one progress bar over the whole batch while it runs (only when it is a terminal), with the time "
     "left once a second has gone and a hundredth of the batch is done, and, at the end, a line with the books "
     "written, skipped and failed and the seconds taken; its numbers have a decimal comma in a Russian locale.",
     ValueCompletion::Nothing},
    {"--verbose", 'v', {}, [](ConvertOptions& o, const std::string&) { o.verbose = true; },
     {"a line per book: the encoding it was read in, and\nwhether it was detected, assumed or chosen",
      "строка на книгу: в какой кодировке она прочитана и\nопределена ли кодировка, принята по умолчанию или выбрана"},
     "A line on standard error for each book, once it is read: the encoding it was read in and whether that was "
     "detected, assumed (windows-1251, when nothing was sure) or chosen with --source-encoding, as in "
     "\"quire-press: book.txt: Encoding: KOI8-R (detected)\". Without it, nothing of the kind is printed.",
     ValueCompletion::Nothing},
    {"--help", 'h', {}, nullptr, {"show this help and exit", "показать эту справку и выйти"},
     "The same help as without --convert.", ValueCompletion::Nothing},
    {"--version", 0, {}, nullptr, {"show the version and exit", "показать версию и выйти"},
     "The same version as without --convert.", ValueCompletion::Nothing},
};

}  // namespace

// The array has static storage, so the rows and the pointers runOption returns stay valid for the
// whole run. The span takes its length from the array.
const std::span<const RunOptionRow> RunOptionTable{RunOptionRows};

// Compares the whole spelling with one row after another. "--jobs=4" and "-j4" therefore match
// nothing, and a value joined to its option has to be split off before the call.
const RunOptionRow* runOption(std::string_view spelling)
{
    for (const RunOptionRow& row : RunOptionTable) {
        // "-q" is a short spelling, while "-" and "--" are compared with the long names and find
        // no row.
        const bool shortSpelling = spelling.size() == 2 && spelling[0] == '-' && spelling[1] != '-';
        // The test for 0 keeps a row without a letter from matching a dash followed by a NUL
        // character.
        if (shortSpelling ? row.letter != 0 && spelling[1] == row.letter : spelling == row.name) return &row;
    }
    return nullptr;
}

}  // namespace quire

/*
 * Builds the tables of awkward inputs that parameterised tests run through, with helpers that lay
 * out files and predict messages. The paths in a case are relative to a folder the caller picks:
 * layOutFaultFolder has to fill it before a path fault is run, and faultMessage needs the same
 * folder to name a missing source. The tables are function-local statics, built on the first call,
 * so the references returned stay good afterwards. Case names become GoogleTest names and must be
 * unique within a table and free of spaces and punctuation.
 */
#include "tests/reliability/shared_cases.h"

#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "tests/reliability/file_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace quire::reliability {
namespace {

/// The text so many times over.
std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

/// Fields at their design values but for the changes.
model::Fields with(void (*change)(model::Fields&))
{
    model::Fields fields;
    change(fields);
    return fields;
}

/// A name as long as a folder allows, its last letters the extension.
std::string longestName(const std::string& letter, const std::string& extension)
{
    // NAME_MAX counts bytes, not letters. Where it is 255, ".html" leaves 250 bytes: 250 of "x",
    // or 125 of the two-byte "ж". A letter is added whole or not at all, so the name never ends in
    // half a character.
    std::string name;
    while (name.size() + letter.size() + extension.size() <= NAME_MAX) name += letter;
    return name + extension;
}

}  // namespace

const std::vector<PathFault>& pathFaults()
{
    // Each row gives the name, source, output and expected error. A row breaks one of the two
    // paths and keeps the other good, so the error can only come from the broken one.
    static const std::vector<PathFault> faults{
        {"SourceMissing", "нет такого.txt", "page.html", error_number::FileNotFound},
        {"SourceFolderMissing", "нет папки/input.txt", "page.html", error_number::PathNotFound},
        {"SourcePassesThroughAFile", "input.txt/input.txt", "page.html", error_number::PathNotFound},
        {"SourceIsAFolder", "folder", "page.html", error_number::PathFileAccessError},
        {"SourceIsALinkToAFolder", "link", "page.html", error_number::PathFileAccessError},
        {"OutputFolderMissing", "input.txt", "нет папки/page.html", error_number::PathNotFound},
        {"OutputIsAFolder", "input.txt", "folder", error_number::PathFileAccessError},
        {"OutputIsALinkToAFolder", "input.txt", "link", error_number::PathFileAccessError},
    };
    return faults;
}

void layOutFaultFolder(const std::string& folder, const std::string& sourceBytes)
{
    // The link's text is relative, so it leads to the "folder" beside it wherever the scratch
    // folder lies.
    writeFile(folder + "/input.txt", sourceBytes);
    ::mkdir((folder + "/folder").c_str(), 0755);
    ::symlink("folder", (folder + "/link").c_str());
}

std::vector<std::string> faultFolderNames()
{
    // In sorted order, since tests compare the whole list with a folder's entries.
    return {"folder", "input.txt", "link"};
}

std::string faultMessage(const PathFault& fault, const std::string& folder)
{
    // Only a missing source file is reported by its full path; the other faults show the error's
    // description and number.
    if (fault.error == error_number::FileNotFound) return "Файл не найден!\r\n" + folder + "/" + fault.source;
    return std::string(errorDescription(fault.error)) + " Error " + std::to_string(fault.error);
}

const std::vector<UnusualFields>& unusualFields()
{
    // Each case pairs its fields with fragments expected in the page, written as windows-1251
    // bytes. Markup and quotes in a field are expected unescaped, even where a quote closes the
    // attribute early. AllEmpty lists all ten members because any left out would fall back to its
    // design value; its empty picture is expected to leave no background attribute at all.
    static const std::vector<UnusualFields> cases{
        {"Markup",
         with([](model::Fields& f) {
             f.title = "<b>Жирный</b> & <i>курсив</i>";
             f.author = "<script>alert(1)</script>";
             f.face = "Arial'><marquee>";
             f.indent = "<br>&nbsp;&#160;";
             f.authorSize = "<";
             f.picture = "bg.jpg' onload='x";
         }),
         {"<title><b>\xC6\xE8\xF0\xED\xFB\xE9</b> & <i>", "'><script>alert(1)</script></font>",
          "<font size='<' face='Arial'><marquee>' color=", " background='bg.jpg' onload='x'>",
          "\r\n<br><br>&nbsp;&#160;"}},
        {"Quotes",
         with([](model::Fields& f) {
             f.title = "О'Брайен \"Цитата\" «ёлочки»";
             f.headingColour = "#FF'0\"0";
             f.textColour = "'";
             f.bodySize = "\"";
         }),
         {"<title>\xCE'\xC1\xF0\xE0\xE9\xE5\xED \"\xD6\xE8\xF2\xE0\xF2\xE0\" \xAB\xB8\xEB\xEE\xF7\xEA\xE8\xBB</title>",
          "text=''' background=", "<font size='\"' face=", "<hr color='#FF'0\"0'>"}},
        {"OutsideWindows1251",
         with([](model::Fields& f) {
             // Characters that windows-1251 has become one byte, such as "№" as \xB9; the rest
             // become decimal references. The emoji, U+1F600, must come out as the single
             // reference 128512, not as two surrogates.
             f.title = "Café 日本 😀";
             f.author = "Ωμέγα № € ™";
             f.face = "Ｆｕｌｌ";
             f.indent = "\u2003";
             f.picture = "фон-ü.jpg";
         }),
         {"<title>Caf&#233; &#26085;&#26412; &#128512;</title>", "&#937;&#956;&#941;&#947;&#945; \xB9 \x88 \x99</font>",
          "face='&#65318;&#65365;&#65356;&#65356;'", " background='\xF4\xEE\xED-&#252;.jpg'>",
          "\r\n<br>&#8195;\xC2\xF2\xEE\xF0\xEE\xE9"}},
        {"TenThousandCharacters",
         with([](model::Fields& f) {
             f.title = repeated("Я", 10'000);
             f.author = repeated("中", 10'000);
             f.face = std::string(10'000, 'F');
             // 10,000 / 6 gives 1,666 whole references, or 9,996 bytes, and the four dots make up
             // the 10,000.
             f.indent = repeated("&nbsp;", 10'000 / 6) + "....";
             f.picture = repeated("ф", 10'000);
         }),
         {"<title>" + std::string(10'000, '\xDF') + "</title>", ">" + repeated("&#20013;", 10'000) + "</font>",
          " background='" + std::string(10'000, '\xF4') + "'>"}},
        {"AllEmpty",
         with([](model::Fields& f) { f = model::Fields{"", "", "", "", "", "", "", "", "", ""}; }),
         {"<title></title>", "<body leftmargin='64' topmargin='32' text=''>\r\n", "<font size='' face='' color=''></font>",
          "<font size='' face=''>\xCF\xE5\xF0\xE2\xFB\xE9", "\r\n<br>\xC2\xF2\xEE\xF0\xEE\xE9"}},
        {"ControlCharacters",
         with([](model::Fields& f) {
             // The length is passed because a plain C string would end at the zero byte. The
             // expected title is 18 bytes for the same reason: 7 + 3 + 8.
             f.title = std::string("a\0b", 3);
             f.author = "tab\there";
         }),
         {std::string("<title>a\0b</title>", 18), ">tab\there</font>"}},
    };
    return cases;
}

const std::vector<UnusualPath>& unusualPaths()
{
    // An empty folder stands for the scratch folder itself. The longest names are given to the
    // page only: the test first adds ".missing" to the source, and a source name already at the
    // limit would then be too long rather than missing.
    static const std::vector<UnusualPath> paths{
        {"Cyrillic", "Мои книги", "Исходник.txt", "Страница.html"},
        {"Spaces", " two  spaces ", " source text .txt", "the page .html"},
        {"Quotes", "it's \"here\"", "\"quoted\" 'source'.txt", "«page» \"one\" 'x'.html"},
        {"LeadingDash", "-folder", "-source.txt", "--page.html"},
        {"ShellAndWildcardCharacters", "$HOME;", "*?[a].txt", "`x` & | > <.html"},
        {"Backslashes", "a\\b", "c:\\in.txt", "out\\page.html"},
        {"LongestNames", "", "b.txt", longestName("x", ".html")},
        {"LongestCyrillicNames", "", "b.txt", longestName("ж", ".html")},
        // Names are bytes: neither the folder nor the files need be UTF-8.
        {"BytesThatAreNoUtf8", "bad\xFF\xFE folder", "bad\xFF\xFEname.txt", "\xCA\xED\xE8\xE3\xE0.html"},
    };
    return paths;
}

int StopOrClose::closeAnswer() const
{
    return action == CloseAnsweredYes ? button_code::Yes : button_code::No;
}

std::string StopOrClose::lastPrompt() const
{
    return action == Stop ? "Конвертация прервана!" : "Конвертация не завершена!\r\nОстановить и выйти?";
}

const std::vector<StopOrClose>& stopAndCloseScenarios()
{
    static const std::vector<StopOrClose> scenarios = [] {
        const std::pair<StopOrClose::Action, const char*> actions[] = {
            {StopOrClose::Stop, "Stop"},
            {StopOrClose::CloseAnsweredNo, "CloseNo"},
            {StopOrClose::CloseAnsweredYes, "CloseYes"},
        };
        std::vector<StopOrClose> all;
        // Passes count from 1 and include FourPasses, giving names such as "CloseNoAtPass3".
        for (const auto& [action, name] : actions)
            for (int pass = 1; pass <= FourPasses; ++pass)
                all.push_back({std::string(name) + "AtPass" + std::to_string(pass), action, pass});
        return all;
    }();
    return scenarios;
}

std::vector<StopOrClose> stopAndCloseScenarios(bool endingTheProgram)
{
    // The calls with true and false split the full list between them, with no scenario in both and
    // the order kept.
    std::vector<StopOrClose> some;
    for (const StopOrClose& c : stopAndCloseScenarios())
        if (c.endsTheProgram() == endingTheProgram) some.push_back(c);
    return some;
}

std::string pagePathOfLength(const std::string& folder, std::size_t bytes)
{
    constexpr std::size_t Extension = 5;  // ".html"
    std::string deepest = folder;
    // Adds folders until the rest fits in one name. With a 20-byte folder and 4,090 bytes wanted,
    // fifteen 250-byte levels leave 305 bytes; the next is cut to 205, leaving 99 for the slash,
    // 93 letters and ".html". Holding back 100 bytes keeps the last name from shrinking to almost
    // nothing. The subtractions are unsigned, so bytes must exceed the folder's length by at least
    // 6.
    while (bytes - deepest.size() - 1 > NAME_MAX) {
        deepest += "/" + std::string(std::min<std::size_t>(250, bytes - deepest.size() - 100), 'd');
        ::mkdir(deepest.c_str(), 0755);
    }
    return deepest + "/" + std::string(bytes - deepest.size() - 1 - Extension, 'p') + ".html";
}

// GoogleTest finds these by argument-dependent lookup, so they belong in the namespace of the case
// types; without them it would print a case's raw bytes.
void PrintTo(const PathFault& c, std::ostream* out) { *out << c.name; }
void PrintTo(const UnusualFields& c, std::ostream* out) { *out << c.name; }
void PrintTo(const UnusualPath& c, std::ostream* out) { *out << c.name; }
void PrintTo(const StopOrClose& c, std::ostream* out) { *out << c.name; }

}  // namespace quire::reliability

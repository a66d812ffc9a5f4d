// Makes the bash completion and the manual page from their templates, the options of
// --convert and how the shell completes each value coming from the run option and page field
// tables, so that neither can name an option the program lacks or miss one it has.
//   option_lists COMPLETION_TEMPLATE COMPLETION MANUAL_TEMPLATE MANUAL
#include "core/design_fields.h"
#include "doors/run_options.h"
#include "platform/source_decoding.h"

#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace quire {
namespace {

std::string fileText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The template with its place filled; false when the place is missing.
bool fill(std::string& text, std::string_view place, const std::string& with)
{
    const std::size_t at = text.find(place);
    if (at == std::string::npos) return false;
    text.replace(at, place.size(), with);
    return true;
}

/// What the shell offers after an option, as the lines of its case.
std::string completionBody(ValueCompletion completion)
{
    switch (completion) {
    case ValueCompletion::Nothing: return {};
    case ValueCompletion::Pages: return "            _filedir html\n";
    case ValueCompletion::Folders: return "            _filedir -d\n";
    case ValueCompletion::Jobs:
        return "            COMPREPLY=($(compgen -W \"$(seq 1 \"$(nproc 2>/dev/null || echo 4)\")\" -- \"$cur\"))\n";
    case ValueCompletion::Encodings: {
        std::string words(AutomaticEncoding);
        for (std::string_view name : ListedEncodings) words.append(" ").append(name);
        return "            COMPREPLY=($(compgen -W '" + words + "' -- \"$cur\"))\n";
    }
    }
    return {};
}

std::string completionCases()
{
    std::string cases;
    for (const RunOptionRow& row : RunOptionTable) {
        if (!takesValue(row)) continue;
        cases += "        " + std::string(row.name);
        if (row.letter != 0) cases += std::string(" | -") + row.letter;
        cases += ")\n" + completionBody(row.completion) + "            return ;;\n";
    }
    return cases;
}

/// Every option of --convert as the shell offers it: those that take a value with "=", and
/// the short spelling of those too.
std::string convertWords()
{
    std::string words;
    const auto add = [&](std::string_view word) { words.append(words.empty() ? "" : " ").append(word); };
    for (const PageFieldRow& field : PageFieldTable) add(std::string(field.option) + "=");
    for (const RunOptionRow& row : RunOptionTable) {
        add(std::string(row.name) + (takesValue(row) ? "=" : ""));
        if (row.letter != 0 && takesValue(row)) add(std::string("-") + row.letter);
    }
    return words;
}

/// Dashes as roff's minus, the form man pages give options in.
std::string roff(std::string_view text)
{
    std::string escaped;
    for (const char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

std::string sentence(std::string text)
{
    for (char& c : text)
        if (c == '\n') c = ' ';
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text.ends_with('.') ? text : text + ".";
}

std::string manualEntries()
{
    std::string entries;
    for (const PageFieldRow& field : PageFieldTable) {
        const std::string_view shown = field.shownDesign.english.empty() ? field.designValue : field.shownDesign.english;
        entries += ".TP\n.BI " + roff(field.option) + "= " + std::string(fieldValueName(field.kind).english) + "\n" +
                   roff(sentence(std::string(field.help.english) + " (" + std::string(shown) + ")" +
                                 std::string(field.helpAfter.english))) +
                   "\n";
    }
    for (const RunOptionRow& row : RunOptionTable) {
        const std::string name = roff(row.name);
        const std::string value(row.value.english);
        const std::string letter = row.letter != 0 ? roff(std::string("-") + row.letter) : std::string();
        std::string heading;
        if (takesValue(row))
            heading = letter.empty() ? ".BI " + name + "= " + value
                                     : ".BI " + letter + " \" " + value + "\" \"\\fR, \\fP\" " + name + "= " + value;
        else
            heading = letter.empty() ? ".B " + name : ".BR " + letter + " \", \" " + name;
        entries += ".TP\n" + heading + "\n" + roff(row.manual) + "\n";
    }
    return entries;
}

bool write(const char* path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace
}  // namespace quire

int main(int argc, char** argv)
{
    using namespace quire;
    if (argc != 5) {
        std::cerr << "usage: option_lists COMPLETION_TEMPLATE COMPLETION MANUAL_TEMPLATE MANUAL\n";
        return 2;
    }
    std::string completion = fileText(argv[1]);
    std::string manual = fileText(argv[3]);
    if (!fill(completion, "@RUN_OPTION_VALUES@", completionCases()) ||
        !fill(completion, "@CONVERT_OPTIONS@", convertWords()) || !fill(manual, "@CONVERT_OPTIONS@", manualEntries())) {
        std::cerr << "option_lists: a template lacks its place\n";
        return 1;
    }
    return write(argv[2], completion) && write(argv[4], manual) ? 0 : 1;
}

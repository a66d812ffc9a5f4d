#pragma once
// The line ends a source may hold, each with the paragraphs and last segment it must give:
// one table for the conversion run on scripted services and for the real window under X.
#include "platform/ansi_code_page.h"
#include "tests/support/scripted_run.h"
#include "tests/support/worked_example.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace quire::test_support {

struct LineEndCase {
    const char* name;
    std::string source;                   ///< the bytes of the source file
    std::vector<std::string> paragraphs;  ///< the paragraph pieces' texts, UTF-8
    std::string lastSegment;              ///< UTF-8
    std::int64_t passes;                  ///< the countdown starts at passes - 1
};

inline void PrintTo(const LineEndCase& c, std::ostream* out) { *out << c.name; }

inline const std::vector<LineEndCase>& lineEndCases()
{
    static const std::vector<LineEndCase> cases = {
        {"Lf", "One.\nTwo.\nThree.", {"One.", "Two."}, "Three.", 3},
        {"CrLf", "One.\r\nTwo.\r\nThree.", {"One.", "Two."}, "Three.", 3},
        {"MixedInOneFile", "A\r\nB\nC\r\nD\nE", {"A", "B", "C", "D"}, "E", 5},
        {"EmptyLinesDropped", "A\n\nB\r\n\r\nC\n\r\nD\r\n\nE", {"A", "B", "C", "D"}, "E", 9},
        {"CrCrLfKeepsTheFirstCr", "A\r\r\nB", {"A\r"}, "B", 2},
        {"LoneCrBesideLf", "A\rB\nC\rD", {"A\rB"}, "C\rD", 2},
        {"CrOnly", "A\rB\r\rC\r", {"A", "B", "C"}, "", 5},
        {"CrAfterLfBeginsTheNextLine", "A\n\rB", {"A"}, "\rB", 2},
        {"LfAtTheVeryStartAndEnd", "\nA\nB\n", {"A", "B"}, "", 4},
        {"OnlyLineEnds", "\n\r\n\n\r\n", {}, "", 5},
        {"Utf8LfWithByteOrderMark", "\xEF\xBB\xBFМороз и солнце;\nдень чудесный!\n", {"Мороз и солнце;", "день чудесный!"},
         "", 3},
    };
    return cases;
}

/// The body block a case gives with the design fields: from the first indent up to "</font></p>".
inline std::string lineEndBody(const LineEndCase& c)
{
    const std::string indent = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
    std::string body = indent;
    for (const std::string& paragraph : c.paragraphs) body += paragraph + "\r\n<br>" + indent;
    return body + c.lastSegment;
}

/// The whole page file a case gives with the design fields, in windows-1251.
inline std::string lineEndPage(const LineEndCase& c)
{
    std::vector<std::string> lines = workedExampleLines();
    // Lines 9 and 10 of the worked example hold its body block; the case's takes their place.
    lines.erase(lines.begin() + 8, lines.begin() + 10);
    lines.insert(lines.begin() + 8, "<br><p align='justify'><font size='3' face='Verdana'>" + lineEndBody(c) + "</font></p>");
    return pageLines(lines);
}

}  // namespace quire::test_support

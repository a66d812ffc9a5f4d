// The one quoting of a name on its way to the terminal: the edges of what is a control
// character, and what must be escaped inside the quotes for a shell to read the name back.
#include "doors/terminal_name.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

struct NameCase {
    const char* name;
    std::string bytes, shown;
};
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class TerminalNames : public testing::TestWithParam<NameCase> {};

TEST_P(TerminalNames, QuotedForControls)
{
    EXPECT_EQ(terminalName(GetParam().bytes, LocaleCodeSet::utf8()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TerminalNames,
    testing::Values(NameCase{"PlainWithQuoteAndBackslash", "it's a\\b.txt", "it's a\\b.txt"},
                    NameCase{"CyrillicAndNoBreakSpace", "Война\u00a0и мир.txt", "Война\u00a0и мир.txt"},
                    NameCase{"Windows1251Bytes", "\xca\xed\xe8\xe3\xe0\x97.txt", "\xca\xed\xe8\xe3\xe0\x97.txt"},
                    NameCase{"QuoteBackslashAndTab", "it's\\\t", "$'it\\'s\\\\\\t'"},
                    NameCase{"NulByteAndUnitSeparator", std::string("a\0\x1f", 3), "$'a\\000\\037'"},
                    NameCase{"Delete", "a\x7f", "$'a\\177'"},
                    NameCase{"FirstAndLastC1", "\u0080\u009f", "$'\\302\\200\\302\\237'"},
                    NameCase{"LoneC2AtTheEnd", "a\xc2", "a\xc2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside UTF-8 a name is the code set's bytes: shown in UTF-8 for the terminal's one
// conversion back, its controls (C1 too, where the code set has them) and the bytes the
// code set has no character for quoted as the bytes they are.
struct CodeSetCase {
    const char* name;
    const char* codeSet;
    std::string bytes, shown;
};
void PrintTo(const CodeSetCase& c, std::ostream* out) { *out << c.name; }

class NamesInACodeSet : public testing::TestWithParam<CodeSetCase> {};

TEST_P(NamesInACodeSet, AreReadThereAndQuotedAsBytes)
{
    EXPECT_EQ(terminalName(GetParam().bytes, LocaleCodeSet(GetParam().codeSet)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, NamesInACodeSet,
    testing::Values(CodeSetCase{"Koi8rLetters", "KOI8-R", "\xf4\xcf\xcc\xd3\xd4\xcf\xca.txt", "Толстой.txt"},
                    CodeSetCase{"Koi8rBoxDrawing", "KOI8-R", "\x9b", "⌡"},
                    CodeSetCase{"Koi8rEscape", "KOI8-R", "\xf4\x1b[2K'", "$'Т\\033[2K\\''"},
                    CodeSetCase{"Iso88595C1", "ISO-8859-5", "\xbe\x9b", "$'О\\233'"},
                    CodeSetCase{"Cp1251Undefined", "CP1251", "\xca\x98", "$'К\\230'"},
                    CodeSetCase{"EucJpTwoBytes", "EUC-JP", "\xc6\xfc\x1b", "$'日\\033'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire

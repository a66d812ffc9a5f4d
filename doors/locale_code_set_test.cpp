// Text between the program's UTF-8 and the locale's code set: what is not valid in the code
// set is refused whole, and what the code set lacks on the way out becomes its nearest
// letters or a question mark, never a cut-off or a dropped line.
#include "doors/locale_code_set.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

struct Reading {
    const char* name;
    const char* codeSet;
    std::string text;
    std::optional<std::string> utf8;
};
void PrintTo(const Reading& c, std::ostream* out) { *out << c.name; }

class LocaleReadings : public testing::TestWithParam<Reading> {};

TEST_P(LocaleReadings, AreTheTextInUtf8OrNothing)
{
    EXPECT_EQ(LocaleCodeSet(GetParam().codeSet).toUtf8(GetParam().text), GetParam().utf8);
}

// A long text crosses the converter's buffer of 256 bytes.
const std::string LongRussian = [] {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "Ж";
    return text;
}();

INSTANTIATE_TEST_SUITE_P(
    CodeSets, LocaleReadings,
    testing::Values(Reading{"Utf8", "UTF-8", "Л. Н. Толстой 😀", "Л. Н. Толстой 😀"},
                    Reading{"Utf8Long", "UTF-8", LongRussian, LongRussian},
                    Reading{"Empty", "UTF-8", "", ""},
                    Reading{"ByteFF", "UTF-8", "\xff", std::nullopt},
                    Reading{"Overlong", "UTF-8", "a\xc0\xaf", std::nullopt},
                    Reading{"Surrogate", "UTF-8", "\xed\xa0\x80", std::nullopt},
                    Reading{"CutOffAtTheEnd", "UTF-8", "Толсто\xd0", std::nullopt},
                    Reading{"Koi8r", "KOI8-R", "\xf4\xcf\xcc\xd3\xd4\xcf\xca", "Толстой"},
                    Reading{"UnknownCodeSet", "NO-SUCH-CODE-SET", "a", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleWritings, TransliterateOrMarkWhatTheCodeSetLacks)
{
    const LocaleCodeSet koi8r("KOI8-R");
    EXPECT_EQ(koi8r.fromUtf8("Толстой"), "\xf4\xcf\xcc\xd3\xd4\xcf\xca");
    EXPECT_EQ(koi8r.fromUtf8("«Я» — 😀"), "<<\xf1>> -- ?");
    EXPECT_EQ(koi8r.fromUtf8(LongRussian), std::string(300, '\xf6'));
    EXPECT_EQ(LocaleCodeSet::utf8().fromUtf8("«Я» — 😀"), "«Я» — 😀");
}

}  // namespace
}  // namespace quire

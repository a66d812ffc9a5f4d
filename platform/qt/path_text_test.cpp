// Paths through Qt's texts: every byte sequence comes back as it went in, and UTF-8 reads as
// the text it is, each case also cut at every byte so that a sequence's end is crossed.
#include "platform/qt/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quire {
namespace {

struct PathBytes {
    const char* name;
    std::string bytes;
    bool utf8;  ///< well-formed UTF-8, which must read as QString::fromUtf8 reads it
};
void PrintTo(const PathBytes& c, std::ostream* out) { *out << c.name; }

class PathTexts : public testing::TestWithParam<PathBytes> {};

TEST_P(PathTexts, GiveTheirBytesBackAtEveryCut)
{
    const PathBytes& c = GetParam();
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
        const std::string bytes = c.bytes.substr(0, cut);
        EXPECT_EQ(pathBytes(pathText(bytes)), bytes) << "cut at " << cut;
    }
    if (c.utf8) {
        EXPECT_EQ(pathText(c.bytes), QString::fromUtf8(c.bytes.data(), static_cast<qsizetype>(c.bytes.size())));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, PathTexts,
    testing::Values(PathBytes{"Ascii", "/home/reader/book.txt", true},
                    PathBytes{"Russian", "/книги/Война и мир.txt", true},
                    PathBytes{"BeyondTheBasicPlane", "стих \xF0\x9F\x93\x96 \xF4\x8F\xBF\xBF.txt", true},
                    PathBytes{"BytesThatAreNoUtf8", "bad\xFF\xFEname.txt", false},
                    PathBytes{"Windows1251Name", "\xCA\xED\xE8\xE3\xE0.txt", false},
                    PathBytes{"CutSequences", "\xD0\x20\xE2\x82\x20\xF0\x9F\x93", false},
                    PathBytes{"OverlongAndSurrogateForms", "\xC0\xAF\xE0\x80\xAF\xED\xA0\x80\xED\xB2\x80", false},
                    PathBytes{"PastTheLastCodePoint", "\xF4\x90\x80\x80\xF5\x80\x80\x80", false},
                    PathBytes{"EscapesBesideAPair", "\xF0\x9F\x93\x96\xB2\xF0\x9F\x93\x96\xBF", false}),
    [](const auto& info) { return std::string(info.param.name); });

// What only the escapes carry: a typed text never holds a lone low surrogate, so the
// replacement character that Qt's own decoding gives stays a character of its own.
TEST(PathText, KeepsTheReplacementCharacterApartFromTheByteItReplaces)
{
    EXPECT_EQ(pathBytes(QString::fromUtf8("a\xEF\xBF\xBD" "b")), "a\xEF\xBF\xBD" "b");
    EXPECT_NE(pathText("a\xFF" "b"), QString::fromUtf8("a\xEF\xBF\xBD" "b"));
}

}  // namespace
}  // namespace quire

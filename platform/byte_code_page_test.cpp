// A code page of one byte a character goes into windows-1251 through its table exactly as
// iconv's UTF-8 of it goes through the one conversion, and a code page of any other kind
// gives no table.
#include "platform/byte_code_page.h"

#include "platform/utf8_to_cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cctype>
#include <string>
#include <vector>
#include <utility>

namespace quire {
namespace {

/// The byte as iconv reads it, alone, into UTF-8, through the conversion into windows-1251;
/// a byte iconv refuses as U+FFFD.
std::string throughIconv(const char* codePage, unsigned char byte)
{
    const iconv_t cd = iconv_open("UTF-8", codePage);
    char in = static_cast<char>(byte);
    char* inPtr = &in;
    std::size_t inLeft = 1;
    char utf8[8];
    char* outPtr = utf8;
    std::size_t outLeft = sizeof utf8;
    const bool read = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    Utf8ToCp1251 out(8);
    out.append(read ? std::string_view(utf8, static_cast<std::size_t>(outPtr - utf8)) : "\xEF\xBF\xBD", InvalidUtf8::Replace);
    return std::string(out.text());
}

/// A byte at a time, and by blocks where this processor has them.
std::vector<bool> waysHere() { return byteBlocksAvailable() ? std::vector<bool>{false, true} : std::vector<bool>{false}; }

class ByteCodePageTable : public testing::TestWithParam<const char*> {};

// All 256 bytes, upwards and downwards, so that the first byte to become a reference stands
// at the start, in the middle and near the end of a text; then every byte at every place in a
// block of the others that need no reference, so that blocks meet each byte too.
TEST_P(ByteCodePageTable, ReadsEveryByteAsIconvDoes)
{
    const std::optional<ByteCodePage> codePage = ByteCodePage::named(GetParam());
    ASSERT_TRUE(codePage);
    std::string up, down, expectedUp, expectedDown, plain, expectedPlain;
    std::vector<std::string> expected(256);
    for (unsigned byte = 0; byte < 256; ++byte) {
        up += static_cast<char>(byte);
        down.insert(down.begin(), static_cast<char>(byte));
        expected[byte] = throughIconv(GetParam(), static_cast<unsigned char>(byte));
        expectedUp += expected[byte];
        expectedDown.insert(0, expected[byte]);
        if (expected[byte].size() == 1) plain += static_cast<char>(byte), expectedPlain += expected[byte];
    }
    for (const bool blocks : waysHere()) {
        SCOPED_TRACE(blocks ? "by blocks" : "a byte at a time");
        for (const auto& [text, page] : {std::pair{up, expectedUp}, std::pair{down, expectedDown}, std::pair{plain, expectedPlain}}) {
            std::string converted = text;
            codePage->convertInPlace(converted, blocks);
            EXPECT_EQ(converted, page);
        }
        for (unsigned byte = 0; byte < 256; ++byte)
            for (std::size_t at = 0; at < 64; at += 7) {
                std::string text = plain.substr(0, 64);
                text.insert(at, 1, static_cast<char>(byte));
                std::string page = expectedPlain.substr(0, 64);
                page.insert(at, expected[byte]);
                codePage->convertInPlace(text, blocks);
                EXPECT_EQ(text, page) << "byte " << byte << " at " << at;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, ByteCodePageTable,
                         testing::Values("KOI8-R", "KOI8-U", "IBM866", "ISO-8859-5", "MacCyrillic", "windows-1252",
                                         "CP437", "ISO-8859-1"),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// A text that ends in references grows past its end; one of nothing else grows from its start.
TEST(ByteCodePageText, GrowsAtEitherEnd)
{
    const std::optional<ByteCodePage> koi8r = ByteCodePage::named("KOI8-R");
    ASSERT_TRUE(koi8r);
    for (const auto& [text, page] : {std::pair<std::string, std::string>{"\xED\xCF\xD2\xCF\xDA\x80", "\xCC\xEE\xF0\xEE\xE7&#9472;"},
                                     {"\x80\x80", "&#9472;&#9472;"}, {"", ""}}) {
        std::string converted = text;
        koi8r->convertInPlace(converted);
        EXPECT_EQ(converted, page);
    }
}

// Bytes that begin longer sequences, a byte held until the next, or no such name: iconv's way.
TEST(ByteCodePageText, OnlyForOneByteACharacter)
{
    for (const char* name : {"UTF-8", "UTF-16LE", "UTF-32BE", "SHIFT_JIS", "GB18030", "CP1258", "UTF-7", "no-such-code-page"})
        EXPECT_FALSE(ByteCodePage::named(name)) << name;
}

}  // namespace
}  // namespace quire

// A code page of one byte a character goes into windows-1251 through its table exactly as
// iconv's UTF-8 of it goes through the one conversion, and a code page of any other kind
// gives no table.
#include "platform/byte_code_page.h"

#include "platform/utf8_to_cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cctype>
#include <string>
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

class ByteCodePageTable : public testing::TestWithParam<const char*> {};

// All 256 bytes, upwards and downwards, so that the first byte to become a reference stands
// at the start, in the middle and near the end of a text.
TEST_P(ByteCodePageTable, ReadsEveryByteAsIconvDoes)
{
    const std::optional<ByteCodePage> codePage = ByteCodePage::named(GetParam());
    ASSERT_TRUE(codePage);
    std::string up, down, expectedUp, expectedDown;
    for (unsigned byte = 0; byte < 256; ++byte) {
        up += static_cast<char>(byte);
        down.insert(down.begin(), static_cast<char>(byte));
        const std::string one = throughIconv(GetParam(), static_cast<unsigned char>(byte));
        expectedUp += one;
        expectedDown.insert(0, one);
    }
    codePage->convertInPlace(up);
    codePage->convertInPlace(down);
    EXPECT_EQ(up, expectedUp);
    EXPECT_EQ(down, expectedDown);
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

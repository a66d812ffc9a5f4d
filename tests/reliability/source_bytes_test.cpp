// Whatever bytes the source holds, the page is exactly the one the format gives: nothing
// is cut at a NUL or a Ctrl-Z, a line ends at LF or CR LF, a lone CR is text, and 8-bit
// bytes pass untouched.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

using namespace std::string_literals;

struct Source {
    const char* name;
    std::string bytes;
};

/// The bytes from one value to another, in order.
std::string everyByte(int from, int to)
{
    std::string bytes;
    for (int b = from; b <= to; ++b) bytes += static_cast<char>(b);
    return bytes;
}

/// Runs the source through GO into a fresh page and hands back every byte of the page.
std::string pageFor(RealFilesRun& r, const std::string& bytes)
{
    writeFile(r.window.source, bytes);
    r.go();
    EXPECT_EQ(r.prompts(), std::vector<std::string>{});
    EXPECT_TRUE(r.idle());
    return readFile(r.window.output);
}

void PrintTo(const Source& c, std::ostream* out) { *out << c.name; }

class SourceBytes : public testing::TestWithParam<Source> {};

TEST_P(SourceBytes, GiveExactlyFormatsPage)
{
    RealFilesRun r;
    EXPECT_TRUE(sameBytes(pageFor(r, GetParam().bytes), model::pageFile({}, GetParam().bytes)));
}

INSTANTIATE_TEST_SUITE_P(
    Odd, SourceBytes,
    testing::Values(
        Source{"Empty", ""},
        Source{"Nul", "\0"s},
        Source{"NulsInsideAndAroundLines", "a\0b\r\n\0\r\n\r\0\n\0c\0"s},
        Source{"CtrlZ", "\x1A"},
        Source{"CtrlZEndingLines", "one\x1A\r\n\x1Atwo\r\n\x1A"},
        Source{"CrAndLfInEveryOrder", "a\rb\nc\r\r\n\n\rd\n\r\r\n\r"},
        Source{"OnlyLineEndsAndLoneCrs", "\n\n\r\r\n\r"},
        Source{"OnlyCrLf", "\r\n\r\n\r\n"},
        Source{"OnlyLf", "\n\n\n"},
        Source{"LfLines", "Глава первая.\nГлава вторая.\n"},
        Source{"CrLfAndLfInOneFile", "Один.\r\nДва.\nТри.\r\n\nЧетыре."},
        Source{"Every8BitByte", everyByte(0x80, 0xFF)},
        Source{"Every8BitByteOnItsOwnLine",
               [] {
                   std::string s;
                   for (char c : everyByte(0x80, 0xFF)) s += c + "\r\n"s;
                   return s;
               }()},
        Source{"EveryByte", everyByte(0x00, 0xFF) + "\r\n" + everyByte(0x00, 0xFF)},
        Source{"Windows1251Russian", "\xCA\xED\xE8\xE3\xE0 \xEF\xE5\xF0\xE2\xE0\xFF.\r\n\xD2\xEE\xEC \xE2\xF2\xEE\xF0\xEE\xE9."},
        Source{"Utf8Russian", "Книга первая.\r\nТом второй «с кавычками» — и тире."},
        Source{"Utf8WithAByteOrderMark", "\xEF\xBB\xBFКнига.\r\nТом."},
        Source{"Utf8LfWithAByteOrderMark", "\xEF\xBB\xBFКнига.\nТом.\n"},
        Source{"ByteOrderMarkAlone", "\xEF\xBB\xBF"},
        Source{"Utf8OutsideWindows1251", "Café 日本語 😀\r\nΩμέγα"},
        Source{"OverlongUtf8", "Книга \xC0\x80 \xE0\x80\xAF"},
        Source{"Utf8Surrogates", "Книга \xED\xA0\x80\xED\xB0\x80"},
        Source{"Utf8PastTheLastCharacter", "Книга \xF4\x90\x80\x80"},
        Source{"TruncatedUtf8AtTheEnd", "Книга \xE2\x82"},
        Source{"Utf8WithOneStrayByte", "Книга\xFF первая.\r\nТом второй."},
        Source{"StrayContinuationBytes", "\x80\x81\xBF\r\n\xBF"},
        Source{"ByteOrderMarkThenInvalidUtf8", "\xEF\xBB\xBFКнига \xFF\xC0"},
        Source{"ByteOrderMarkThenWindows1251Body",
               "\xEF\xBB\xBF\xCA\xED\xE8\xE3\xE0 \xEF\xE5\xF0\xE2\xE0\xFF.\r\n\xD2\xEE\xEC."},
        Source{"MarkupInTheText", "<b>жирный</b> & <i>'курсив'</i>\r\n</font></p><!--"}),
    [](const auto& info) { return std::string(info.param.name); });

// A windows-1251 book saved behind a UTF-8 mark: not one Cyrillic letter may turn into a
// replacement character, and the mark passes as the other bytes do.
TEST(MarkedSources, AWindows1251BodyBehindAByteOrderMarkKeepsEveryLetter)
{
    const std::string body = "\xCA\xED\xE8\xE3\xE0 \xEF\xE5\xF0\xE2\xE0\xFF";  // Книга первая
    RealFilesRun r;

    const std::string page = pageFor(r, "\xEF\xBB\xBF" + body);

    EXPECT_NE(page.find("\xEF\xBB\xBF" + body), std::string::npos) << page;
    EXPECT_EQ(page.find("&#65533;"), std::string::npos) << page;
}

// Files in /proc report a length of 0 and still hold text: the source is read to its end.
TEST(ProcSources, AreReadToTheirEndThoughTheirLengthIsZero)
{
    const std::string source = "/proc/version";
    struct stat info {};
    ASSERT_EQ(::stat(source.c_str(), &info), 0);
    if (info.st_size != 0) GTEST_SKIP() << source << " tells its length here";
    const std::string bytes = readFile(source);
    ASSERT_FALSE(bytes.empty());
    RealFilesRun r;
    r.window.source = source;

    r.go();

    EXPECT_EQ(r.prompts(), std::vector<std::string>{});
    EXPECT_TRUE(sameBytes(readFile(r.window.output), model::pageFile({}, bytes)));
}

TEST(LargeSources, ASingleLineOf100MegabytesComesThroughWhole)
{
    const std::string pattern = "\xD1\xFA\xE5\xF8\xFC \xE6\xE5 \xE5\xF9\xB8 \x1A\r\xFF\t\0 "s;  // no LF: one line
    std::string source;
    source.reserve(100 * 1024 * 1024 + 2);
    while (source.size() + pattern.size() <= 100 * 1024 * 1024) source += pattern;
    source.resize(100 * 1024 * 1024, 'x');
    source += "\r\n";
    RealFilesRun r;

    const std::string page = pageFor(r, source);

    EXPECT_TRUE(sameBytes(page, model::pageFile({}, source)));
    EXPECT_EQ(r.window.captions, (std::vector<std::string>{"0 - 1", "0 - 0", "Quire™"}));
}

TEST(LargeSources, AMillionEmptyLinesGiveAnEmptyBodyAndAFullCountdown)
{
    constexpr int Lines = 1'000'000;
    std::string source;
    for (int i = 0; i < Lines; ++i) source += "\r\n";
    RealFilesRun r;

    const std::string page = pageFor(r, source);

    EXPECT_TRUE(sameBytes(page, model::pageFile({}, source)));
    EXPECT_EQ(r.scripted.eventPump.count, Lines + 1);
    ASSERT_EQ(r.window.captions.size(), Lines + 2u);
    EXPECT_EQ(r.window.captions.front(), "0 - 1000000");
    EXPECT_EQ(r.window.captions[Lines], "0 - 0");
    EXPECT_EQ(r.window.captions.back(), "Quire™");
}

}  // namespace
}  // namespace quire::reliability

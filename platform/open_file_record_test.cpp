/*
 * Checks how an OPENFILENAME record is read and how a chosen file is written back into it, without
 * showing a dialog. The reading tests run tables of filter lists and filter indexes. The writing
 * tests start from one shared record, call writeChosenFile and compare the padded buffers and
 * offsets. Sizes are in characters throughout, so the Cyrillic paths fail as soon as something
 * counts bytes instead.
 */
#include "platform/open_file_record.h"

#include "platform/counted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quire {
namespace {

using namespace std::string_literals;

// A record shaped like the source file browser's, its empty buffers 512 and 256 characters long.
OPENFILENAME browseRecord()
{
    OPENFILENAME record;
    // The s suffix keeps the NULs inside the list; a plain literal would end at the first one.
    record.lpstrFilter = "Текстовые документы (*.txt)\0*.txt\0\0"s;
    record.lpstrFile = std::string(512, '\0');
    record.nMaxFile = 512;
    record.lpstrFileTitle = std::string(256, '\0');
    record.nMaxFileTitle = 256;
    return record;
}

// Pads by characters, as writeChosenFile does: "/книги/роман.txt" has 16 characters in 26 bytes,
// so a size of 512 adds 496 NULs. The text must not be longer than size, or the unsigned
// subtraction wraps.
std::string padded(const std::string& text, std::size_t size)
{
    return text + std::string(size - characterCount(text), '\0');
}

// Compares just the members writeChosenFile may change, so a test can alter a buffer size in
// between and still compare with its earlier copy.
void expectSameRecord(const OPENFILENAME& actual, const OPENFILENAME& expected)
{
    EXPECT_EQ(actual.lpstrFile, expected.lpstrFile);
    EXPECT_EQ(actual.lpstrFileTitle, expected.lpstrFileTitle);
    EXPECT_EQ(actual.nFilterIndex, expected.nFilterIndex);
    EXPECT_EQ(actual.nFileOffset, expected.nFileOffset);
    EXPECT_EQ(actual.nFileExtension, expected.nFileExtension);
}

struct FilterCase {
    const char* what;
    std::optional<std::string> lpstrFilter;
    std::vector<std::pair<std::string, std::string>> filters;
};

TEST(OpenFileRecord, ReadsTheFilterPairsUpToTheEmptyDescription)
{
    const FilterCase cases[] = {
        {"the browser's one filter", "Текстовые документы (*.txt)\0*.txt\0\0"s,
         {{"Текстовые документы (*.txt)", "*.txt"}}},
        {"two filters, several patterns", "Text\0*.txt;*.text\0All\0*\0\0"s,
         {{"Text", "*.txt;*.text"}, {"All", "*"}}},
        {"nothing after the empty description", "A\0*.a\0\0B\0*.b\0\0"s, {{"A", "*.a"}}},
        {"a pair cut short at the end", "A\0*.a\0B\0"s, {{"A", "*.a"}}},
        {"no list", std::nullopt, {}},
        {"an empty list", ""s, {}},
    };
    for (const auto& c : cases) {
        OPENFILENAME record;
        record.lpstrFilter = c.lpstrFilter;
        std::vector<std::pair<std::string, std::string>> read;
        for (const FileFilter& filter : filterList(record)) read.emplace_back(filter.description, filter.pattern);
        EXPECT_EQ(read, c.filters) << c.what;
    }
}

TEST(OpenFileRecord, OpensWithTheNamedFilterOrTheFirst)
{
    struct Case {
        std::uint32_t nFilterIndex;
        std::size_t filterCount;
        std::uint32_t opening;
    };
    // An index past the count, 4 of 3, falls back to the first filter; with no filters the answer
    // is 0 whatever the index.
    const Case cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 3, 2}, {4, 3, 1}, {0, 0, 0}, {2, 0, 0}};
    for (const auto& [index, count, opening] : cases) {
        OPENFILENAME record;
        record.nFilterIndex = index;
        EXPECT_EQ(openingFilterIndex(record, count), opening) << index << " of " << count;
    }
}

struct ChosenCase {
    std::string path;
    std::string name;
    std::uint16_t nameOffset;
    std::uint16_t extensionOffset;
};

TEST(OpenFileRecord, WritesThePathItsNameAndOffsetsInCharacters)
{
    // In the Cyrillic row byte offsets would be 12 and 23, not 7 and 13.
    const ChosenCase cases[] = {
        {"/books/novel.txt", "novel.txt", 7, 13},
        {"/books/novel.text", "novel.text", 7, 13},
        {"/books/readme", "readme", 7, 13},      // no extension: the offset of the closing NUL
        {"/books.d/readme", "readme", 9, 15},    // a dot in a folder is no extension
        {"/books/readme.", "readme.", 7, 0},     // a name ending in a dot: 0
        {"/книги/роман.txt", "роман.txt", 7, 13},
    };
    for (const auto& c : cases) {
        OPENFILENAME record = browseRecord();
        ASSERT_TRUE(writeChosenFile(record, c.path, 1)) << c.path;
        EXPECT_EQ(record.lpstrFile, padded(c.path, 512)) << c.path;
        EXPECT_EQ(record.lpstrFileTitle, padded(c.name, 256)) << c.path;
        EXPECT_EQ(record.nFileOffset, c.nameOffset) << c.path;
        EXPECT_EQ(record.nFileExtension, c.extensionOffset) << c.path;
        EXPECT_EQ(record.nFilterIndex, 1u) << c.path;
    }
}

TEST(OpenFileRecord, APathFitsWhenItAndOneNulFitTheBufferInCharacters)
{
    const std::string longest = "/" + std::string(500, 'd') + "/novel.txt";  // 511 characters and the NUL
    OPENFILENAME record = browseRecord();
    EXPECT_TRUE(writeChosenFile(record, longest, 1));
    EXPECT_EQ(record.lpstrFile, longest + '\0');

    // Counted in bytes, 591 would be refused.
    std::string cyrillic = "/";  // 301 characters in 591 bytes: fits in 512 characters
    for (int i = 0; i < 290; ++i) cyrillic += "ж";
    cyrillic += "/novel.txt";
    record = browseRecord();
    EXPECT_TRUE(writeChosenFile(record, cyrillic, 1));
    EXPECT_EQ(beforeFirstNul(*record.lpstrFile), cyrillic);
    EXPECT_EQ(characterCount(*record.lpstrFile), 512u);
}

TEST(OpenFileRecord, WritesNothingWhenABufferIsTooSmall)
{
    OPENFILENAME record = browseRecord();
    // These differ from the 1, 7 and 13 that writing "/books/readme" would leave, so a partial
    // write shows.
    record.nFilterIndex = 7;
    record.nFileOffset = 3;
    record.nFileExtension = 5;
    const OPENFILENAME before = record;

    EXPECT_FALSE(writeChosenFile(record, "/" + std::string(501, 'd') + "/novel.txt", 1));  // 512: no room for the NUL
    expectSameRecord(record, before);

    // The path fits here and the name does not, which proves that both are checked before either
    // is stored.
    record.nMaxFileTitle = 6;  // "readme" and its NUL need 7
    EXPECT_FALSE(writeChosenFile(record, "/books/readme", 1));
    expectSameRecord(record, before);

    record.lpstrFile.reset();
    EXPECT_FALSE(writeChosenFile(record, "/books/novel.txt", 1));
    // A refused write must not create the absent buffer.
    EXPECT_FALSE(record.lpstrFile);
}

TEST(OpenFileRecord, WithoutATitleBufferWritesThePathAlone)
{
    OPENFILENAME record = browseRecord();
    record.lpstrFileTitle.reset();
    // With size 0 no name could fit, so success shows that the size is ignored when the title
    // buffer is absent.
    record.nMaxFileTitle = 0;
    ASSERT_TRUE(writeChosenFile(record, "/books/novel.txt", 1));
    EXPECT_EQ(beforeFirstNul(*record.lpstrFile), "/books/novel.txt");
    EXPECT_FALSE(record.lpstrFileTitle);
}

}  // namespace
}  // namespace quire

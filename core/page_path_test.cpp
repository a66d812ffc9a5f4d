/*
 * Runs two tables of source paths through the two ways of naming a page and compares the results;
 * a failed row prints its source path.
 */
#include "core/page_path.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

TEST(PagePathBesideTest, TheLastFourCharactersGiveWayWhateverTheyAre)
{
    // "novel.text" loses "text" but keeps its dot, hence two dots; "/ab" is shorter than four
    // characters and goes whole.
    const struct {
        const char* source;
        const char* page;
    } cases[] = {
        {"/books/novel.txt", "/books/novel.html"},
        {"/BOOKS/NOVEL.TXT", "/BOOKS/NOVEL.html"},
        {"/books/novel.text", "/books/novel..html"},
        {"/books/readme", "/books/re.html"},
        {"/книги/роман.txt", "/книги/роман.html"},
        {"/книги/роман", "/книги/р.html"},
        {"/ab", ".html"},
        {"", ".html"},
    };
    for (const auto& c : cases) EXPECT_EQ(pagePathBeside(c.source), c.page) << c.source;
}

TEST(PagePathReplacingExtensionTest, TheNamesLastExtensionGivesWayOrHtmlIsAdded)
{
    // In "dir.d/ab" the dot at 3 lies before the name's start at 6, and in ".notes" it is the
    // name's start, so neither begins an extension.
    const struct {
        const char* source;
        const char* page;
    } cases[] = {
        {"/books/novel.txt", "/books/novel.html"},
        {"a.md", "a.html"},
        {"chapter1", "chapter1.html"},
        {"notes.text", "notes.html"},
        {"README", "README.html"},
        {"dir.d/ab", "dir.d/ab.html"},
        {"archive.tar.gz", "archive.tar.html"},
        {".notes", ".notes.html"},
        {"dir/.notes.txt", "dir/.notes.html"},
        {"/книги/роман.текст", "/книги/роман.html"},
        {"trailing.", "trailing.html"},
    };
    for (const auto& c : cases) EXPECT_EQ(pagePathReplacingExtension(c.source), c.page) << c.source;
}

}  // namespace
}  // namespace quire

#include "core/page_path.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

TEST(PagePathReplacingExtensionTest, TheNamesLastExtensionGivesWayOrHtmlIsAdded)
{
    const struct {
        const char* source;
        const char* page;
    } cases[] = {
        {"/books/novel.txt", "/books/novel.html"},
        {"/BOOKS/NOVEL.TXT", "/BOOKS/NOVEL.html"},  // the new extension is always lower case
        {"a.md", "a.html"},                          // not the hidden ".html"
        {"chapter1", "chapter1.html"},
        {"notes.text", "notes.html"},
        {"README", "README.html"},
        {"dir.d/ab", "dir.d/ab.html"},
        {"archive.tar.gz", "archive.tar.html"},
        {".notes", ".notes.html"},
        {"dir/.notes.txt", "dir/.notes.html"},
        {"dir/.txt", "dir/.txt.html"},  // a hidden name is no extension: its page is not hidden in turn
        {"/ab", "/ab.html"},
        {"/книги/роман.текст", "/книги/роман.html"},
        {"trailing.", "trailing.html"},
    };
    for (const auto& c : cases) EXPECT_EQ(pagePathReplacingExtension(c.source), c.page) << c.source;
}

}  // namespace
}  // namespace quire

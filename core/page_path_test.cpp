#include "core/page_path.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

TEST(PagePathBesideTest, TheLastFourCharactersGiveWayWhateverTheyAre)
{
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

}  // namespace
}  // namespace quire

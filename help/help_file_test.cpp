// The compiled help as a viewer finds it: every page, the contents and the index inside, the
// first page and a title in the Russian code page; and a reader that refuses a broken file.
#include "help/chm_archive.h"

#include "platform/ansi_code_page.h"
#include "tests/support/help_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace quire {
namespace {

using test_support::helpPages;

std::string compiledHelp()
{
    std::ifstream in(QUIRE_HELP_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A #SYSTEM text record up to its closing NUL.
std::string textRecord(const std::string& record)
{
    return record.substr(0, record.find('\0'));
}

TEST(HelpFile, HoldsEveryPageTheContentsTheIndexAndTheStyle)
{
    const chm::Archive help(compiledHelp());

    std::vector<std::string> names{"/contents.hhc", "/keywords.hhk", "/help.css"};
    for (const std::string& page : helpPages()) names.push_back("/" + page);
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto found = help.entries().find(name);
        ASSERT_NE(found, help.entries().end());
        EXPECT_GT(found->second.length, 0u);
    }
}

TEST(HelpFile, OpensOnItsFirstPageWithTheContentsUnderARussianTitle)
{
    const chm::Archive help(compiledHelp());
    const auto records = chm::systemRecords(help.uncompressed("/#SYSTEM"));

    EXPECT_EQ(textRecord(records.at(0)), "contents.hhc");
    EXPECT_EQ(textRecord(records.at(2)), "index.html");
    // The title in windows-1251 shows that the build recoded the pages as the language says.
    EXPECT_EQ(textRecord(records.at(3)), toAnsi("Quire Press: справка"));
    std::uint32_t language = 0;
    ASSERT_GE(records.at(4).size(), 4u);
    std::memcpy(&language, records.at(4).data(), 4);
    EXPECT_EQ(language, 0x419u);
}

TEST(ChmArchive, RefusesBytesThatAreNoWellFormedHelpFile)
{
    const std::string good = compiledHelp();
    std::string badChunk = good;
    badChunk.replace(badChunk.find("PMGL"), 4, "XXXX");
    std::string chunkRunningPastTheEnd = good.substr(0, good.find("PMGL") + 0x40);
    struct Case {
        const char* why;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"no signature", "MZ" + good.substr(2)},
        {"header alone", good.substr(0, 0x38)},
        {"directory cut short", chunkRunningPastTheEnd},
        {"listing chunk without its signature", badChunk},
    };
    for (const Case& c : cases) EXPECT_THROW(chm::Archive{c.bytes}, std::runtime_error) << c.why;
}

}  // namespace
}  // namespace quire

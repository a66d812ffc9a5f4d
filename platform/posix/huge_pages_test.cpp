// The advice for huge pages is read back from the kernel's own record of the process's
// memory (/proc/self/smaps, whose "hg" flag marks advised memory): it must cover exactly the
// whole huge pages inside the reserved room, never a byte outside it, which other memory
// may share.
#include "platform/large_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>
#include <string>

namespace quire {
namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;

struct Range {
    std::uintptr_t start = 0, end = 0;
    bool operator==(const Range&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Range& range)
{
    return out << std::hex << range.start << "-" << range.end << std::dec;
}

/// The advised memory inside the range, as one range; empty when there is none.
Range advisedPartOf(Range within)
{
    std::ifstream smaps("/proc/self/smaps");
    Range advised;
    Range area;
    std::string line;
    while (std::getline(smaps, line)) {
        // An area's first line is its address range, "start-end perms ...", the others "Name: value".
        const std::string first = line.substr(0, line.find(' '));
        if (first.find('-') != std::string::npos && first.find_first_not_of("0123456789abcdef-") == std::string::npos) {
            char dash = 0;
            std::istringstream(first) >> std::hex >> area.start >> dash >> area.end;
        } else if (line.starts_with("VmFlags:") && (line + " ").find(" hg ") != std::string::npos) {
            const Range part{std::max(area.start, within.start), std::min(area.end, within.end)};
            if (part.start >= part.end) continue;
            if (advised.start == advised.end) advised = part;
            advised = {std::min(advised.start, part.start), std::max(advised.end, part.end)};
        }
    }
    return advised;
}

Range roomOf(const std::string& text)
{
    const auto start = reinterpret_cast<std::uintptr_t>(text.data());
    return {start, start + text.capacity()};
}

TEST(HugePages, AdviceCoversTheWholeHugePagesInsideTheRoomAndKeepsTheText)
{
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size"))
        GTEST_SKIP() << "this kernel has no transparent huge pages";
    // Every text lives to the end, so that no later one takes over an earlier one's memory.
    std::list<std::string> texts;
    for (const std::size_t bytes : {HugePage / 2, 2 * HugePage - 1, 3 * HugePage + 12345, 40 * HugePage + 1}) {
        SCOPED_TRACE(bytes);
        std::string& text = texts.emplace_back("kept");
        reserveLargeBuffer(text, bytes);
        EXPECT_EQ(text, "kept");
        ASSERT_GE(text.capacity(), bytes);
        const Range room = roomOf(text);
        const Range whole{(room.start + HugePage - 1) / HugePage * HugePage, room.end / HugePage * HugePage};
        const Range expected = whole.start < whole.end ? whole : Range{};
        EXPECT_EQ(advisedPartOf(room), expected) << "room " << room;
    }
}

}  // namespace
}  // namespace quire

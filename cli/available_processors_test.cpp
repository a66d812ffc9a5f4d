// The processors a batch's books default to: the cgroup's CPU limit read from a hierarchy
// laid out in a folder, and the affinity of a child process that the test narrows itself.
#include "cli/available_processors.h"
#include "cli/batch.h"
#include "tests/support/temp_folder.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quire::cli {
namespace {

using test_support::TempFolder;

// One hierarchy to lay out and the limit expected from it; an empty limit stands for no limit
// found.
struct LimitCase {
    const char* name;
    const char* procSelfCgroup;
    std::map<std::string, std::string> cpuMax;  ///< cgroup folder under the mount ("" for the mount) → cpu.max
    std::optional<int> limit;
};

// GoogleTest finds this by its name and prints the case's name in failure messages, not the bytes
// of the struct.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class CgroupLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(CgroupLimit, IsLowestQuotaOnThePathRoundedUp)
{
    TempFolder mount;
    // The empty key puts cpu.max straight into the mount, the place the kernel's root of a cgroup
    // namespace would have.
    for (const auto& [folder, text] : GetParam().cpuMax) {
        std::filesystem::create_directories(mount.path() + "/" + folder);
        mount.write(folder.empty() ? "cpu.max" : folder + "/cpu.max", text);
    }
    EXPECT_EQ(cgroupProcessorLimit(GetParam().procSelfCgroup, mount.path()), GetParam().limit);
}

// The version 1 lines come first and name other paths, so following either of them would miss the
// limit in ci/job.
const char* const Hybrid = "4:cpu,cpuacct:/user.slice\n1:name=systemd:/user.slice/session-2.scope\n0::/ci/job\n";

// Several cases hold a limit that must not be found. VersionOneOnly has a readable cpu.max in
// ci/job, but no "0::" line leads there; OutsideTheNamespace has one in the mount, yet the ".." in
// the path ends the search before the mount is read. HugeQuota divides to about 92 trillion
// processors, which is clamped to the largest int. AncestorsIsLower and OwnIsLower put the lower
// limit at either end of the path, so neither the first nor the last one found would do for both.
INSTANTIATE_TEST_SUITE_P(
    Jobs, CgroupLimit,
    testing::Values(LimitCase{"NoQuota", "0::/ci/job\n", {{"ci/job", "max 100000\n"}}, std::nullopt},
                    LimitCase{"PartProcessorRoundedUp", "0::/ci/job\n", {{"ci/job", "150000 100000\n"}}, 2},
                    LimitCase{"WholeProcessors", "0::/ci/job\n", {{"ci/job", "200000 100000\n"}}, 2},
                    LimitCase{"LessThanOneIsOne", "0::/ci/job\n", {{"ci/job", "5000 100000\n"}}, 1},
                    LimitCase{"OtherPeriod", "0::/ci/job\n", {{"ci/job", "250000 50000\n"}}, 5},
                    LimitCase{"HugeQuota", "0::/ci/job\n", {{"ci/job", "9223372036854775807 100000\n"}}, 2147483647},
                    LimitCase{"AncestorsIsLower",
                              "0::/ci/job\n",
                              {{"ci", "100000 100000\n"}, {"ci/job", "max 100000\n"}},
                              1},
                    LimitCase{"OwnIsLower", "0::/ci/job\n", {{"ci", "800000 100000\n"}, {"ci/job", "300000 100000\n"}}, 3},
                    LimitCase{"NamespaceRoot", "0::/\n", {{"", "300000 100000\n"}}, 3},
                    LimitCase{"AmongVersionOneLines", Hybrid, {{"ci/job", "400000 100000\n"}}, 4},
                    LimitCase{"NameWithSpaceAndCyrillic", "0::/user.slice/книги 1.scope\n",
                              {{"user.slice/книги 1.scope", "100000 100000\n"}}, 1},
                    LimitCase{"NoCpuMaxFile", "0::/ci/job\n", {}, std::nullopt},
                    LimitCase{"VersionOneOnly", "4:cpu,cpuacct:/ci/job\n", {{"ci/job", "100000 100000\n"}}, std::nullopt},
                    LimitCase{"OutsideTheNamespace", "0::/../other\n", {{"", "100000 100000\n"}}, std::nullopt},
                    LimitCase{"ZeroPeriod", "0::/ci/job\n", {{"ci/job", "100000 0\n"}}, std::nullopt},
                    LimitCase{"NotNumbers", "0::/ci/job\n", {{"ci/job", "lots 100000\n"}}, std::nullopt},
                    LimitCase{"OneNumber", "0::/ci/job\n", {{"ci/job", "100000\n"}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

/// The processors this process may run on now, in order.
std::vector<int> allowedProcessors()
{
    // This fixed set covers CPU_SETSIZE processors; where the kernel's mask is larger the call
    // fails and the list is empty.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return {};
    std::vector<int> processors;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) processors.push_back(cpu);
    return processors;
}

/// What threadsFor gives in a child process held to the first `processors` of ours, as
/// `taskset` would hold it; -1 where the child could not be narrowed.
int threadsInANarrowedChild(int processors, const ConvertOptions& options)
{
    const std::vector<int> allowed = allowedProcessors();
    cpu_set_t narrowed;
    CPU_ZERO(&narrowed);
    // Takes processors from the allowed list, since those numbered from 0 may not be among them;
    // at() throws if more are asked for than there are.
    for (int i = 0; i < processors; ++i) CPU_SET(allowed.at(static_cast<std::size_t>(i)), &narrowed);
    // The narrowing happens in a child because it would otherwise last for the tests that follow
    // in this process.
    const pid_t child = ::fork();
    if (child == 0) {
        // _exit skips the exit handlers and the output buffers copied from the parent, so nothing
        // of the test run is printed twice. Status 255 is kept for a failed narrowing, which is
        // why the answer is capped at 254.
        if (::sched_setaffinity(0, sizeof narrowed, &narrowed) != 0) ::_exit(255);
        ::_exit(std::min(threadsFor(options), 254));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

// threadsFor looks at the number of sources and at jobs, so book.txt need not exist; jobs of 0
// asks for the default.
ConvertOptions booksWithJobs(int books, int jobs)
{
    ConvertOptions options;
    options.sources.assign(static_cast<std::size_t>(books), "book.txt");
    options.jobs = jobs;
    return options;
}

// Forty books are more than the one or two processors tried, so the number of books does not
// decide the result.
TEST(Jobs, DefaultFollowsTheAffinityTasksetGives)
{
    const int allowed = static_cast<int>(allowedProcessors().size());
    ASSERT_GE(allowed, 1);
    EXPECT_EQ(threadsInANarrowedChild(1, booksWithJobs(40, 0)), 1);
    if (allowed < 2) GTEST_SKIP() << "one processor: only the narrowest affinity can be tried";
    // Where this process's cgroup allows one processor, so it does its child.
    const int expected = std::min(2, availableProcessors());
    EXPECT_EQ(threadsInANarrowedChild(2, booksWithJobs(40, 0)), expected);
}

// With jobs above 0 the affinity is not consulted: 3 jobs for 40 books give 3 on a single
// processor, and 8 jobs for 2 books give 2.
TEST(Jobs, NamedOrFewBooksDecideWhateverTheAffinity)
{
    EXPECT_EQ(threadsInANarrowedChild(1, booksWithJobs(40, 3)), 3);
    EXPECT_EQ(threadsInANarrowedChild(1, booksWithJobs(2, 8)), 2);
}

}  // namespace
}  // namespace quire::cli

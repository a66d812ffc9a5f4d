// Whole reads and writes over a pipe, where transfers come short: every byte arrives, past
// the room reserved as well as within it, and a failure comes back as its errno.
#include "platform/posix/descriptors.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace quire {
namespace {

struct Pipe {
    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe()
    {
        for (int end : ends)
            if (end >= 0) ::close(end);
    }
    void closeEnd(int which)
    {
        ::close(ends[which]);
        ends[which] = -1;
    }
    int ends[2] = {-1, -1};
};

std::string pattern(std::size_t bytes)
{
    std::string text(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

struct ReadCase {
    const char* name;
    std::size_t room;   ///< reserved before the read
    std::size_t bytes;  ///< what the writer sends
};

class ReadAllTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadAllTest, TakesEveryByteTheWriterSent)
{
    const ReadCase& c = GetParam();
    Pipe pipe;
    const std::string sent = pattern(c.bytes);
    std::thread writer([&] {
        EXPECT_EQ(writeAll(pipe.ends[1], sent), 0);
        pipe.closeEnd(1);
    });
    std::string text = "kept:";
    text.reserve(text.size() + c.room);

    EXPECT_EQ(readAll(pipe.ends[0], text), 0);
    writer.join();
    EXPECT_EQ(text, "kept:" + sent);
}

INSTANTIATE_TEST_SUITE_P(Pipes, ReadAllTest,
                         ::testing::Values(ReadCase{"Nothing", 0, 0}, ReadCase{"WithinTheRoom", 1 << 20, 1000},
                                           ReadCase{"ExactlyTheRoom", 300000, 300000},
                                           ReadCase{"FarPastTheRoom", 16, 1 << 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Descriptors, FailuresComeBackAsTheirErrno)
{
    Pipe pipe;
    pipe.closeEnd(0);
    std::string text;
    EXPECT_EQ(readAll(pipe.ends[1], text), EBADF);  // the writing end cannot be read
    ::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(writeAll(pipe.ends[1], "nobody reads"), EPIPE);
    EXPECT_EQ(errorNumberFor(EPIPE, {}), error_number::DeviceIoError);
    EXPECT_EQ(errorNumberFor(ENOSPC, {}), error_number::DiskFull);
}

// glibc's iconv_open says EINVAL when the code page's module could not be opened; with no
// descriptor left that is too many files, with one left it stays the word it always was.
TEST(ConversionOpenErrors, AreTooManyFilesWhenNoDescriptorIsLeft)
{
    EXPECT_EQ(conversionOpenErrorNumber(EMFILE), error_number::TooManyFiles);
    EXPECT_EQ(conversionOpenErrorNumber(EINVAL), error_number::OutOfMemory);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A low limit first: a container's may be a million descriptors.
        const rlimit few{64, 64};
        ::setrlimit(RLIMIT_NOFILE, &few);
        while (::dup(0) >= 0) {}
        ::_exit(conversionOpenErrorNumber(EINVAL));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), error_number::TooManyFiles);
}

}  // namespace
}  // namespace quire

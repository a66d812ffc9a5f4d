// The held file system holds what the rows of an unanswering source stand on: a regular file
// whose read waits for the test and then gives its bytes, a reader killed meanwhile that is
// still reaped, and a teardown that a reader still on the file cannot hold up.
#include "tests/support/held_file_system.h"

#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <string>
#include <thread>

namespace quire::test_support {
namespace {

const std::string Book = "Первая строка книги.\r\nВторая строка книги, подлиннее первой.\r\n"
                         "Третья строка: в ней есть и запятые, и точки.\r\nЧетвёртая, последняя строка.";

/// Every byte of the file, read as a program reads a source: until read() gives none.
std::string readToTheEnd(const std::string& path)
{
    std::string bytes;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(file);
    return bytes;
}

class HeldFileSystemTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::mkdir(mount_.c_str(), 0700);
        files_ = std::make_unique<HeldFileSystem>(mount_, "book.txt", Book);
        if (!files_->missing().empty()) GTEST_SKIP() << files_->missing();
    }

    TempFolder folder_;
    const std::string mount_ = folder_ / "mount";
    const std::string book_ = mount_ + "/book.txt";
    std::unique_ptr<HeldFileSystem> files_;
};

TEST_F(HeldFileSystemTest, AReadWaitsUntilLetGoThenGivesTheBytes)
{
    struct stat info {};
    ASSERT_EQ(::stat(book_.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_size, static_cast<off_t>(Book.size()));

    std::atomic<bool> read{false};
    std::string bytes;
    std::thread reader([&] {
        bytes = readToTheEnd(book_);
        read = true;
    });
    const bool held = waitUntil([&] { return files_->holdsARead(); });
    const bool readWhileHeld = read;
    files_->letGo();
    reader.join();
    EXPECT_TRUE(held);
    EXPECT_FALSE(readWhileHeld);
    EXPECT_EQ(bytes, Book);
}

TEST_F(HeldFileSystemTest, AReaderKilledInItsReadIsReaped)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        readToTheEnd(book_);
        ::_exit(0);
    }
    const bool held = waitUntil([&] { return files_->holdsARead(); });
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    EXPECT_TRUE(held);
    EXPECT_TRUE(waitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(HeldFileSystemTest, TeardownAnswersAReaderStillOnTheFile)
{
    std::atomic<bool> read{false};
    std::thread reader([&] {
        readToTheEnd(book_);
        read = true;
    });
    const bool held = waitUntil([&] { return files_->holdsARead(); });
    files_.reset();
    reader.join();
    EXPECT_TRUE(held);
    EXPECT_TRUE(read);
}

}  // namespace
}  // namespace quire::test_support

// The number services in fixed regional settings: a comma locale and a point locale; the
// program's folder by its bytes, whatever its name.
#include "platform/qt/qt_services.h"

#include "tests/support/temp_folder.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quire {
namespace {

const QLocale Russian(QLocale::Russian, QLocale::Russia);
const QLocale English(QLocale::English, QLocale::UnitedStates);

TEST(QtNumberServicesTest, NumericTestFollowsTheDecimalSeparator)
{
    const QtNumberServices russian(Russian);
    const QtNumberServices english(English);
    // A separator with digits on one side only is still a number, so ",5" passes like "2,5".
    for (const char* number : {"0", "4", "9", "-3", "+3", "2,5", ",5", "10"}) EXPECT_TRUE(russian.isNumeric(number)) << number;
    for (const char* number : {"0", "4", "2.5", ".5"}) EXPECT_TRUE(english.isNumeric(number)) << number;
    for (const char* text : {"", "a", "-", "+", ",", "2.5.1", "2,5,1", "5a"}) EXPECT_FALSE(russian.isNumeric(text)) << text;
    // The English comma separates groups of three digits, so "2,5,1" fails by its grouping and not
    // by an unknown character.
    for (const char* text : {"", "a", "-", ".", "2,5,1"}) EXPECT_FALSE(english.isNumeric(text)) << text;
}

TEST(QtNumberServicesTest, ConversionsRoundTripInTheRegionalFormat)
{
    const QtNumberServices russian(Russian);
    const QtNumberServices english(English);
    EXPECT_EQ(russian.toDouble("2,5"), 2.5);
    EXPECT_EQ(english.toDouble("2.5"), 2.5);
    EXPECT_EQ(russian.toDouble("7"), 7.0);

    EXPECT_EQ(russian.toText(russian.toDouble("4") + 1), "5");
    EXPECT_EQ(russian.toText(9 + 1), "10");
    EXPECT_EQ(russian.toText(3.5), "3,5");
    EXPECT_EQ(english.toText(3.5), "3.5");
    EXPECT_EQ(russian.toText(-0.25), "-0,25");
    // The sum is 0.30000000000000004 as a double; rounding to 15 digits gives "0,3".
    EXPECT_EQ(russian.toText(0.1 + 0.2), "0,3");
    // Long enough to be grouped: without OmitGroupSeparator the English text would be "1,234,567".
    EXPECT_EQ(russian.toText(1234567), "1234567");
    EXPECT_EQ(english.toText(1234567), "1234567");
}

constexpr const char* ReportTo = "QUIRE_TEST_REPORT_PROGRAM_FOLDER";

// The test runs a copy of itself from a folder whose name is no UTF-8, and the copy says what
// its program folder is: Qt's own answer would hold replacement characters, so that help and
// default paths would be looked for nowhere.
TEST(QtProgramFolderTest, IsTheFolderOfTheProgramByItsBytes)
{
    if (const char* report = std::getenv(ReportTo)) {
        int argc = 1;
        char name[] = "qt_services_test";
        char* argv[] = {name, nullptr};
        const QCoreApplication application(argc, argv);  // as the window has one
        std::ofstream(report, std::ios::binary) << QtProgramFolder().path();
        return;
    }
    test_support::TempFolder temporary;
    const std::string folder = temporary / "bad\xFF\xFE программа";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string copy = folder + "/qt_services_test";
    std::filesystem::copy_file("/proc/self/exe", copy);
    ASSERT_EQ(::chmod(copy.c_str(), 0755), 0);
    const std::string report = temporary / "report", assignment = std::string(ReportTo) + "=" + report;
    std::string filter = "--gtest_filter=QtProgramFolderTest.*";
    char* const arguments[] = {const_cast<char*>(copy.c_str()), filter.data(), nullptr};
    char* const environment[] = {const_cast<char*>(assignment.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, copy.c_str(), nullptr, nullptr, arguments, environment), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream reported(report, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reported), {}), folder);
}

}  // namespace
}  // namespace quire

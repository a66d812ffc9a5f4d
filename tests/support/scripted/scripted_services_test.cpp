// The scripted number services stand in for the regional ones in tests of the steppers, so
// they must read and write the regional spelling whatever C locale the test process runs in.
#include "tests/support/scripted/scripted_services.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace quire {
namespace {

void expectRegionalSpelling()
{
    ScriptedNumberServices comma;
    EXPECT_TRUE(comma.isNumeric("2,5"));
    EXPECT_FALSE(comma.isNumeric("2.5"));
    EXPECT_FALSE(comma.isNumeric(","));
    EXPECT_FALSE(comma.isNumeric("-"));
    EXPECT_EQ(comma.toDouble("2,5"), 2.5);
    EXPECT_EQ(comma.toDouble("+7"), 7.0);
    EXPECT_EQ(comma.toDouble(",5"), 0.5);
    EXPECT_EQ(comma.toText(3.5), "3,5");
    EXPECT_EQ(comma.toText(10), "10");

    ScriptedNumberServices point;
    point.decimalSeparator = '.';
    EXPECT_EQ(point.toDouble("2.5"), 2.5);
    EXPECT_EQ(point.toText(3.5), "3.5");
}

TEST(ScriptedNumberServicesTest, ReadsAndWritesTheRegionalSpelling)
{
    expectRegionalSpelling();
}

TEST(ScriptedNumberServicesTest, IgnoresTheCLocaleOfTheProcess)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = true;
            break;
        }
    ASSERT_TRUE(commaLocale) << "no locale with a decimal comma is installed (scripts/setup --tests generates ru_RU.UTF-8)";
    expectRegionalSpelling();
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace quire

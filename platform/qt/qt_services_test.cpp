// The number services in fixed regional settings: a comma locale and a point locale.
#include "platform/qt/qt_services.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quire

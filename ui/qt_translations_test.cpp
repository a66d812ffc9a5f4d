// The message boxes' buttons speak the user's language.
#include "ui/qt_translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace quire {
namespace {

TEST(QtTranslations, GiveTheButtonsOfARussianUserRussianTexts)
{
    ASSERT_TRUE(installQtTranslations(QLocale(QLocale::Russian, QLocale::Russia)));
    // Context and source text must match Qt's own exactly, or translate() returns the English text
    // unchanged.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8("&Да"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QString::fromUtf8("&Нет"));
}

TEST(QtTranslations, ReportALanguageQtHasNoTextsFor)
{
    // The load fails before installTranslator is reached, so a translation installed earlier stays
    // in force.
    EXPECT_FALSE(installQtTranslations(QLocale(QLocale::Zulu, QLocale::SouthAfrica)));
}

}  // namespace
}  // namespace quire

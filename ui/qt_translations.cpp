/*
 * Loads Qt's qtbase texts for a locale and hands them to the application object, which must
 * already exist.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace quire {

bool installQtTranslations(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator->setParent(QCoreApplication::instance());  // lives as long as the application
    // The parent set above owns the translator once release() lets go.
    return QCoreApplication::installTranslator(translator.release());
}

}  // namespace quire

#pragma once
// Qt's own texts (the message boxes' buttons among them) in the user's language.
#include <QLocale>

namespace quire {

/// Installs Qt's translation for the locale; false when Qt has none for it.
bool installQtTranslations(const QLocale& locale);

}  // namespace quire

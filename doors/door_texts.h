#pragma once
// The words both doors print before anything else happens, in Russian under a Russian locale
// and in English otherwise: the program's help and its version.
#include <functional>
#include <string>

namespace quire {

enum class Language { English, Russian };

/// What begins every line the program writes to a terminal of its own accord, as GNU tools
/// begin theirs with their name.
inline constexpr const char* MessagePrefix = "quire-press: ";

/// The language of the locale the environment names (LC_ALL, then LC_MESSAGES, then LANG).
Language languageOf(const std::function<const char*(const char*)>& environment);
/// The language of this process's locale variables.
Language environmentLanguage();

/// The program's help, for both of its doors: `quire-press --help` and `quire-press --convert --help`.
std::string helpText(Language language);
/// The program's version line, for both doors.
std::string versionText();

}  // namespace quire

#pragma once
// The code set of the user's locale, in which a terminal shows text and a command line
// comes: KOI8-R under ru_RU.KOI8-R, UTF-8 under ru_RU.UTF-8. The program's own texts are
// UTF-8 and pass through here on their way between the two.
#include <optional>
#include <string>
#include <string_view>

namespace quire {

class LocaleCodeSet {
public:
    /// The code set of the locale the environment names (LC_ALL, LC_CTYPE, LANG). A locale of
    /// ASCII alone (C, POSIX, or one not installed) counts as UTF-8, as the program always took it.
    static LocaleCodeSet ofEnvironment();
    /// UTF-8 itself.
    static LocaleCodeSet utf8();
    /// The code set of that name, as iconv knows it.
    explicit LocaleCodeSet(std::string name);

    const std::string& name() const { return name_; }
    bool isUtf8() const;
    /// The text as this code set reads it, in UTF-8; nothing when it is not valid in it.
    std::optional<std::string> toUtf8(std::string_view text) const;
    /// UTF-8 text in this code set: what it lacks as iconv transliterates it, else '?'.
    std::string fromUtf8(std::string_view utf8) const;

private:
    std::string name_;
};

/// The code set of the locale this program was started in, read once.
const LocaleCodeSet& environmentCodeSet();

}  // namespace quire

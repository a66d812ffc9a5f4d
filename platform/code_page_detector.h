#pragma once
// Which of the Cyrillic 8-bit code pages a text is in, by a model of Cyrillic text drawn from
// six languages (cyrillic_text_model.h), and whether a text that passes for UTF-8 is in truth
// windows-1251. windows-1251 is the page's own code page: a source leaves it only when another
// code page reads it as text so much better that no language of the six would read it so in
// windows-1251.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quire {

/// The code pages told apart, as iconv names them; windows-1251 first, and KOI8-R before
/// KOI8-U, which reads Russian text the same.
inline constexpr std::array<std::string_view, 6> CyrillicCodePages = {
    "windows-1251", "KOI8-R", "KOI8-U", "IBM866", "ISO-8859-5", "MacCyrillic",
};

/// The code page the detector is sure of; nothing when it is not sure or finds no Cyrillic text.
std::optional<std::string> detectCyrillicCodePage(std::string_view bytes);

/// True for valid UTF-8 that holds no Cyrillic letter while its windows-1251 reading is
/// Cyrillic words: short Ukrainian and Belarusian words ("Ні", "кіў") are valid UTF-8 too.
bool isWindows1251PassingForUtf8(std::string_view bytes);

}  // namespace quire

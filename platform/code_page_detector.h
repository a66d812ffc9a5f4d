#pragma once
// Which of the Russian 8-bit code pages a text is in, as Debian's libenca tells it with its
// Russian language model. It was measured against libuchardet on Debian's Russian fortunes
// (README, "Reading a source"): on single lines enca is right more often and, above all,
// takes a windows-1251 line for another code page far less often.
#include <optional>
#include <string>
#include <string_view>

namespace quire {

/// The code page the detector is sure of, as iconv names it (windows-1251, KOI8-R, IBM866,
/// ISO-8859-5 or MacCyrillic); nothing when it is not sure or finds no Russian text.
std::optional<std::string> detectRussianCodePage(std::string_view bytes);

}  // namespace quire

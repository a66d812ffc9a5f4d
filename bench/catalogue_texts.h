#pragma once
// The translated texts of Debian's installed translation catalogues (.mo files) in one
// language, for measuring the detector on text it was not drawn from.
#include <string>
#include <vector>

namespace quire::bench {

/// Every translation in the language's catalogues under /usr/share/locale, the model's own
/// catalogues left out, in UTF-8, a catalogue after another in the order of their names.
std::vector<std::string> catalogueTexts(const std::string& language);

}  // namespace quire::bench

#pragma once
// The words of Debian's installed hunspell dictionaries in one language, for measuring the
// detector on words alone: names, abbreviations and every form a dictionary lists.
#include <string>
#include <vector>

namespace quire::bench {

/// The language's dictionary words with a Cyrillic letter, in UTF-8, every one in `step` of
/// them; none when the language has no dictionary installed.
std::vector<std::string> dictionaryWords(const std::string& language, std::size_t step);

}  // namespace quire::bench

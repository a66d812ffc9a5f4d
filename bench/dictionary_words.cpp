#include "bench/dictionary_words.h"

#include <fstream>
#include <map>

namespace quire::bench {
namespace {

/// The dictionary of each language, where Debian's hunspell-* packages put it; they are all
/// in UTF-8.
const std::map<std::string, std::string> Dictionaries = {
    {"ru", "ru_RU"}, {"uk", "uk_UA"}, {"be", "be_BY"}, {"bg", "bg_BG"}, {"sr", "sr_RS"},
};

bool hasCyrillic(const std::string& utf8)
{
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0xD0 && static_cast<unsigned char>(c) <= 0xD3) return true;
    return false;
}

}  // namespace

std::vector<std::string> dictionaryWords(const std::string& language, std::size_t step)
{
    std::vector<std::string> words;
    const auto dictionary = Dictionaries.find(language);
    if (dictionary == Dictionaries.end()) return words;
    std::ifstream in("/usr/share/hunspell/" + dictionary->second + ".dic");
    std::string line;
    // The first line is the count; a word's affix flags follow a slash.
    std::getline(in, line);
    for (std::size_t n = 0; std::getline(in, line); ++n) {
        const std::string word = line.substr(0, line.find_first_of("/\t "));
        if (n % step == 0 && hasCyrillic(word)) words.push_back(word);
    }
    return words;
}

}  // namespace quire::bench

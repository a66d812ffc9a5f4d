// How often a source is read right, by encoding and length, on Debian's translation
// catalogues in Russian, Ukrainian, Belarusian, Bulgarian, Serbian and Macedonian, those the
// detector's model was drawn from left out, and on words of the hunspell dictionaries. A sample is read right when the automatic reading
// gives the text the sample's own encoding gives; it is counted for an encoding only when the
// encoding holds all of it. Fails when a budget fails: windows-1251 and UTF-8 never change,
// UTF-16 without a mark is always found, and the other code pages are read right on every
// paragraph and book and on 97 % of lines.
#include "bench/catalogue_texts.h"
#include "bench/dictionary_words.h"
#include "platform/counted_text.h"
#include "platform/source_decoding.h"

#include <iconv.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 6> Languages = {"ru", "uk", "be", "bg", "sr", "mk"};
/// The code pages the detector tells apart, UTF-16 without a mark, and UTF-8.
const std::vector<std::string> Encodings = [] {
    std::vector<std::string> all(quire::CyrillicCodePages.begin(), quire::CyrillicCodePages.end());
    all.insert(all.end(), {"UTF-16LE", "UTF-16BE", "UTF-8"});
    return all;
}();

enum class Length { DictionaryWord, Word, Line, Paragraph, Book };

struct LengthRow {
    Length length;
    const char* name;
    std::size_t samples;  ///< at most, in each language
};

constexpr std::array<LengthRow, 5> Lengths = {
    LengthRow{Length::DictionaryWord, "dictionary words", 10000},
    LengthRow{Length::Word, "words", 3000},
    LengthRow{Length::Line, "lines 20-80", 3000},
    LengthRow{Length::Paragraph, "paragraphs 300+", 600},
    LengthRow{Length::Book, "books 20,000+", 20},
};

/// The text in another encoding; empty when the encoding cannot hold all of it.
std::string recoded(const std::string& text, const char* to)
{
    const iconv_t cd = iconv_open(to, "UTF-8");
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size(), outLeft = out.size();
    char* outPtr = out.data();
    const bool whole = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!whole) return {};
    out.resize(out.size() - outLeft);
    return out;
}

bool hasCyrillic(const std::string& utf8)
{
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i)
        if (static_cast<unsigned char>(utf8[i]) >= 0xD0 && static_cast<unsigned char>(utf8[i]) <= 0xD3) return true;
    return false;
}

std::string flat(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    return text;
}

/// The language's samples of one length: its words with a Cyrillic letter, its translations
/// of 20 to 80 characters, and translations one after another joined into paragraphs and books.
std::vector<std::string> samples(const std::vector<std::string>& texts, const LengthRow& row)
{
    std::vector<std::string> cut;
    std::string joined;
    std::size_t joinedCharacters = 0;  // counted as texts join: a book's are 20,000 and more
    for (const std::string& text : texts) {
        if (cut.size() == row.samples) break;
        switch (row.length) {
        case Length::DictionaryWord: cut.push_back(text); break;
        case Length::Word:
            for (std::size_t start = 0; start < text.size() && cut.size() < row.samples;) {
                const std::size_t end = std::min(text.find_first_of(" \n\t", start), text.size());
                const std::string word = text.substr(start, end - start);
                if (hasCyrillic(word)) cut.push_back(word);
                start = end + 1;
            }
            break;
        case Length::Line: {
            const std::size_t length = quire::characterCount(text);
            if (length >= 20 && length <= 80 && hasCyrillic(text)) cut.push_back(flat(text));
            break;
        }
        case Length::Paragraph:
        case Length::Book: {
            const bool book = row.length == Length::Book;
            joinedCharacters += joined.empty() ? 0 : 1;
            joined += joined.empty() ? "" : book ? "\n" : " ";
            joined += book ? text : flat(text);
            joinedCharacters += quire::characterCount(text);
            if (joinedCharacters >= (book ? 20000 : 300)) {
                if (hasCyrillic(joined)) cut.push_back(joined);
                joined.clear();
                joinedCharacters = 0;
            }
            break;
        }
        }
    }
    return cut;
}

struct Tally {
    std::size_t total = 0, right = 0;
    double share() const { return total == 0 ? 100.0 : 100.0 * static_cast<double>(right) / static_cast<double>(total); }
};

/// The share of samples that must be read right; nothing where no budget holds.
std::optional<double> budget(const std::string& encoding, Length length)
{
    if (encoding == "windows-1251" || encoding == "UTF-8") return 100.0;
    if (length == Length::Word || length == Length::DictionaryWord) return std::nullopt;
    if (encoding.starts_with("UTF-16")) return 100.0;
    return length == Length::Line ? 97.0 : 100.0;
}

/// Each encoding's texts, language by language, of those it holds whole, so that samples are
/// cut from them alone and a book in KOI8-R is as long as one in windows-1251.
std::vector<std::vector<std::vector<std::string>>> heldIn(const std::vector<std::vector<std::string>>& texts)
{
    std::vector<std::vector<std::vector<std::string>>> held(Encodings.size());
    for (std::size_t e = 0; e < Encodings.size(); ++e)
        for (const auto& language : texts) {
            held[e].emplace_back();
            for (const std::string& text : language)
                if (!recoded(text, Encodings[e].c_str()).empty()) held[e].back().push_back(text);
        }
    return held;
}

}  // namespace

int main()
{
    std::vector<std::vector<std::string>> texts;
    for (const char* language : Languages) {
        texts.push_back(quire::bench::catalogueTexts(language));
        if (texts.back().empty()) {
            std::fprintf(stderr, "no %s catalogues under /usr/share/locale\n", language);
            return 1;
        }
    }
    std::vector<std::vector<std::string>> words;
    for (const char* language : Languages) words.push_back(quire::bench::dictionaryWords(language, 15));
    const auto catalogues = heldIn(texts), dictionaries = heldIn(words);
    bool withinBudgets = true;
    for (const LengthRow& row : Lengths) {
        const auto& held = row.length == Length::DictionaryWord ? dictionaries : catalogues;
        std::printf("\n%-16s", row.name);
        for (const char* language : Languages) std::printf(" %8s", language);
        std::printf(" %8s %8s\n", "all", "samples");
        for (std::size_t e = 0; e < Encodings.size(); ++e) {
            const std::string& encoding = Encodings[e];
            std::printf("%-16s", encoding.c_str());
            Tally all;
            for (const auto& language : held[e]) {
                Tally tally;
                for (const std::string& utf8 : samples(language, row)) {
                    const std::string bytes = recoded(utf8, encoding.c_str());
                    ++tally.total;
                    const std::string right = quire::decodeSource(bytes, encoding).text;
                    tally.right += quire::decodeSource(bytes, quire::AutomaticEncoding).text == right;
                }
                if (tally.total == 0) std::printf(" %8s", "-");
                else std::printf(" %7.2f%%", tally.share());
                all.total += tally.total;
                all.right += tally.right;
            }
            std::printf(" %7.2f%% %8zu", all.share(), all.total);
            const std::optional<double> least = budget(encoding, row.length);
            const bool within = !least || (*least == 100.0 ? all.right == all.total : all.share() >= *least);
            if (!within) std::printf("  over budget");
            withinBudgets = withinBudgets && within;
            std::printf("\n");
        }
    }
    return withinBudgets ? 0 : 1;
}

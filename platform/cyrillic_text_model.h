#pragma once
// How much a reading of a source in one of the Cyrillic code pages looks like Cyrillic text,
// by the models make-cyrillic-model drew from six languages' catalogues: the pairs of signs it
// is made of and how its letters' case goes. Only what a byte over 0x7F touches is counted,
// since ASCII reads the same in every one of the code pages.
#include "platform/cyrillic_model.h"

#include <array>
#include <string_view>

namespace quire {

/// What each byte from 0x80 up is in one code page: the model's sign and its case.
struct CodePageSigns {
    std::array<cyrillic_model::Sign, 128> sign{};
    std::array<cyrillic_model::Case, 128> letterCase{};
};

/// The signs of a code page iconv knows by that name.
CodePageSigns codePageSigns(const char* iconvName);

/// -ln of how likely the bytes are as text in the code page, in the model's eighths, by
/// each language's model.
using LanguageCosts = std::array<long, cyrillic_model::Languages.size()>;
LanguageCosts readingCosts(std::string_view bytes, const CodePageSigns& codePage);

/// The words that hold a byte over 0x7F, as the code page reads them, and how many of them
/// no Cyrillic text has: Latin and Cyrillic letters in one word, or a capital after a small
/// letter or after the first. Small letters, capitals, or a capital and small ones are words.
struct WordShapes {
    std::size_t words = 0;
    std::size_t malformed = 0;
    std::size_t bytesOver7F = 0;
    std::size_t noLetters = 0;  ///< bytes over 0x7F that are no letter
    std::size_t others = 0;     ///< bytes over 0x7F that are neither a letter nor a mark of text
    std::size_t smallWords = 0;  ///< well-formed words with a small letter: "слово", "Слово"
};
WordShapes wordShapes(std::string_view bytes, const CodePageSigns& codePage);

/// Whether the code page reads the bytes as text: at most one in ten of the bytes over 0x7F
/// a character that is neither a letter nor a mark of text (a box-drawing line, a sign of
/// mathematics, a control), and at most one in four of their words malformed.
bool readsAsText(const WordShapes& shapes);

/// Whether the code page reads every byte over 0x7F as a letter of a well-formed Cyrillic word.
bool readsAsCyrillicWords(const WordShapes& shapes);

}  // namespace quire

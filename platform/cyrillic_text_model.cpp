#include "platform/cyrillic_text_model.h"

#include "platform/byte_alone.h"
#include "platform/posix/descriptors.h"

#include <iconv.h>

#include <algorithm>

namespace quire {
namespace {

using namespace cyrillic_model;

constexpr bool isHigh(unsigned char byte) { return byte >= 0x80; }

bool isAsciiLetter(unsigned char byte) { return (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z'; }

Sign signOf(unsigned char byte, const CodePageSigns& codePage)
{
    if (isHigh(byte)) return codePage.sign[byte - 0x80];
    return isAsciiLetter(byte) ? Latin : OtherAscii;
}

Case caseOf(unsigned char byte, const CodePageSigns& codePage)
{
    if (isHigh(byte)) return codePage.letterCase[byte - 0x80];
    if (!isAsciiLetter(byte)) return NotALetter;
    return byte >= 'a' ? Small : Capital;
}

/// A capital's small letter, for the Cyrillic capitals the model's letters have.
char32_t smallLetter(char32_t c)
{
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c == 0x490) return 0x491;
    return c;
}

}  // namespace

CodePageSigns codePageSigns(const char* iconvName)
{
    CodePageSigns signs;
    // A code page read as no signs at all would be taken for no text: a converter that cannot
    // be opened (a process out of descriptors) is a failure of the run, not of the code page.
    const iconv_t cd = openKnownConverter("UTF-32LE", iconvName);
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        // A byte that gives no character alone reads as a character outside text does.
        const ByteAlone alone = decodeByteAlone(cd, static_cast<unsigned char>(byte));
        const char32_t c = alone.kind == ByteAlone::Character ? alone.code : 0;
        const char32_t small = smallLetter(c);
        const auto* letter = std::find(Letters.begin(), Letters.end(), small);
        Sign sign = Other;
        Case letterCase = NotALetter;
        if (letter != Letters.end()) {
            sign = static_cast<Sign>(FirstLetter + (letter - Letters.begin()));
            letterCase = small == c ? Small : Capital;
        } else if (std::find(Punctuation.begin(), Punctuation.end(), c) != Punctuation.end()) {
            sign = PunctuationMark;
        }
        signs.sign[byte - 0x80] = sign;
        signs.letterCase[byte - 0x80] = letterCase;
    }
    iconv_close(cd);
    return signs;
}

LanguageCosts readingCosts(std::string_view bytes, const CodePageSigns& codePage)
{
    LanguageCosts costs{};
    Sign sign = OtherAscii;
    Case before = NotALetter, twoBefore = NotALetter;
    // Whether the last two bytes were over 0x7F: a pair is counted while one of its bytes is,
    // a case while one of the three it depends on is.
    bool high = false, highBefore = false;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isHighByte = isHigh(byte);
        const Sign next = signOf(byte, codePage);
        // The model leaves Latin letters' case aside, as programs' names mix it.
        const Case nextCase = isHighByte ? codePage.letterCase[byte - 0x80] : NotALetter;
        if (isHighByte || high)
            for (std::size_t language = 0; language < costs.size(); ++language) costs[language] += PairCosts[language][sign][next];
        if (isHighByte || high || highBefore)
            for (std::size_t language = 0; language < costs.size(); ++language)
                costs[language] += CaseCosts[language][twoBefore * 3 + before][nextCase];
        sign = next;
        twoBefore = before;
        before = nextCase;
        highBefore = high;
        high = isHighByte;
    }
    return costs;
}

WordShapes wordShapes(std::string_view bytes, const CodePageSigns& codePage)
{
    WordShapes shapes;
    for (std::size_t start = 0; start < bytes.size();) {
        const auto first = static_cast<unsigned char>(bytes[start]);
        if (caseOf(first, codePage) == NotALetter) {
            if (isHigh(first)) {
                ++shapes.bytesOver7F;
                ++shapes.noLetters;
                shapes.others += codePage.sign[first - 0x80] == Other;
            }
            ++start;
            continue;
        }
        std::size_t end = start;
        bool high = false, latin = false, smallSeen = false, capitalAfterFirst = false;
        for (; end < bytes.size(); ++end) {
            const auto byte = static_cast<unsigned char>(bytes[end]);
            const Case letterCase = caseOf(byte, codePage);
            if (letterCase == NotALetter) break;
            shapes.bytesOver7F += isHigh(byte);
            high = high || isHigh(byte);
            latin = latin || !isHigh(byte);
            capitalAfterFirst = capitalAfterFirst || (end > start && letterCase == Capital);
            smallSeen = smallSeen || letterCase == Small;
        }
        if (high) {
            ++shapes.words;
            const bool malformed = latin || (capitalAfterFirst && smallSeen);
            shapes.malformed += malformed;
            shapes.smallWords += !malformed && smallSeen;
        }
        start = end;
    }
    return shapes;
}

bool readsAsText(const WordShapes& shapes)
{
    return shapes.others * 10 <= shapes.bytesOver7F && shapes.malformed * 4 <= shapes.words;
}

bool readsAsCyrillicWords(const WordShapes& shapes)
{
    return shapes.bytesOver7F > 0 && shapes.noLetters == 0 && shapes.malformed == 0;
}

}  // namespace quire

#include "platform/code_page_detector.h"

#include "platform/cyrillic_text_model.h"
#include "platform/utf8_sequence.h"

#include <algorithm>
#include <limits>

namespace quire {
namespace {

// A few pages of text settle the question, and a book's whole length would only cost time.
constexpr std::size_t SampleSize = 16 * 1024;

// How much better, in the models' eighths of -ln p, another code page must read a text than
// windows-1251 does in every language: e^10 to one. At e^6 no windows-1251 word, line or book
// of the bench's changed either; the rest is room for texts it does not have.
constexpr long Margin = 10 * 8;

// The bytes that must read differently before windows-1251 is left: more than one, and six
// where windows-1251 reads no word of small letters. Capitals alone in windows-1251 are small
// letters alone in KOI8, and neither an abbreviation ("ЧПУ", "ОУНБ") nor a unit or a name in
// mixed case ("мкФ", "дНТФ" of the hunspell dictionaries) is a word of any language, so the
// model's word on so few letters is not enough.
constexpr std::size_t LeastEvidence = 2;
constexpr std::size_t LeastEvidenceWithoutSmallWords = 6;

/// Where the sample starts: at the line of the first byte outside ASCII, since a book may
/// open with pages of ASCII (a licence, a table of contents) that say nothing.
std::size_t sampleStart(std::string_view bytes)
{
    std::size_t first = 0;
    while (first < bytes.size() && static_cast<unsigned char>(bytes[first]) < 0x80) ++first;
    const std::size_t lineEnd = first == 0 ? std::string_view::npos : bytes.find_last_of("\r\n", first - 1);
    return lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
}

std::string_view sampleOf(std::string_view bytes) { return bytes.substr(sampleStart(bytes)).substr(0, SampleSize); }

/// A UTF-8 text with a stray byte or two is no 8-bit text, though a code page may read its
/// letters' halves as letters: its high bytes mostly pair into valid sequences, which
/// Cyrillic text in an 8-bit code page forms only now and then.
bool looksLikeDamagedUtf8(std::string_view sample)
{
    std::size_t sequences = 0, strays = 0;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const auto lead = static_cast<unsigned char>(sample[i]);
        if (lead < 0x80) continue;
        const bool pairs = lead >= 0xC2 && lead <= 0xDF && i + 1 < sample.size() &&
                           (static_cast<unsigned char>(sample[i + 1]) & 0xC0) == 0x80;
        if (pairs) ++sequences, ++i;
        else ++strays;
    }
    return sequences > strays;
}

const std::array<CodePageSigns, CyrillicCodePages.size()>& codePages()
{
    static const auto signs = [] {
        std::array<CodePageSigns, CyrillicCodePages.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = codePageSigns(std::string(CyrillicCodePages[i]).c_str());
        return all;
    }();
    return signs;
}

/// True when the bytes from p to end are the start of a sequence that end cuts short: the
/// lead of a longer sequence followed by continuation bytes alone.
bool isCutShort(const unsigned char* p, const unsigned char* end)
{
    return static_cast<std::size_t>(end - p) < utf8SequenceLength(*p) && std::all_of(p + 1, end, isContinuation);
}

/// True when the bytes are UTF-8 without a character in the Cyrillic block. A sequence the
/// sample's end cuts short counts as valid.
bool isUtf8WithoutCyrillic(std::string_view sample)
{
    auto p = reinterpret_cast<const unsigned char*>(sample.data());
    const auto end = p + sample.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const Utf8Sequence sequence = decodeUtf8Sequence(p, end);
        if (sequence.length == 0) return isCutShort(p, end);
        if (sequence.code >= 0x400 && sequence.code <= 0x4FF) return false;
        p += sequence.length;
    }
    return true;
}

/// How many of the bytes windows-1251 and another code page read as different signs or cases,
/// one where windows-1251 reads a capital after a small letter counting two: a single byte is
/// too little to go by, since a rare letter in one language is a common one in another, but
/// no language writes a capital inside a small word.
std::size_t bytesOfEvidence(std::string_view sample, const CodePageSigns& windows, const CodePageSigns& other)
{
    std::size_t count = 0;
    cyrillic_model::Case before = cyrillic_model::NotALetter;
    for (char c : sample) {
        const auto byte = static_cast<unsigned char>(c);
        const cyrillic_model::Case letterCase = byte < 0x80 ? cyrillic_model::NotALetter : windows.letterCase[byte - 0x80];
        if (byte >= 0x80) {
            const std::size_t at = byte - 0x80;
            if (windows.sign[at] != other.sign[at] || letterCase != other.letterCase[at])
                count += before == cyrillic_model::Small && letterCase == cyrillic_model::Capital ? 2 : 1;
        }
        before = letterCase;
    }
    return count;
}

}  // namespace

std::optional<std::string> detectCyrillicCodePage(std::string_view bytes)
{
    const std::string_view sample = sampleOf(bytes);
    if (looksLikeDamagedUtf8(sample)) return std::nullopt;
    std::array<LanguageCosts, CyrillicCodePages.size()> costs{};
    for (std::size_t i = 0; i < costs.size(); ++i) costs[i] = readingCosts(sample, codePages()[i]);
    // A code page's cost is that of the language that reads it best.
    const auto cost = [&](std::size_t page) { return *std::min_element(costs[page].begin(), costs[page].end()); };
    std::size_t other = 0;
    for (std::size_t page = 1; page < costs.size(); ++page)
        if (readsAsText(wordShapes(sample, codePages()[page])) && (other == 0 || cost(page) < cost(other))) other = page;
    if (other == 0) return std::nullopt;
    // Leaving windows-1251 takes every language's word: a reading that is text in one of them
    // in windows-1251 stays, however unlikely the others find it.
    const auto lead = [&](std::size_t worse, std::size_t better) {
        long least = std::numeric_limits<long>::max();
        for (std::size_t language = 0; language < costs[worse].size(); ++language)
            least = std::min(least, costs[worse][language] - costs[better][language]);
        return least;
    };
    const std::size_t leastEvidence =
        wordShapes(sample, codePages()[0]).smallWords == 0 ? LeastEvidenceWithoutSmallWords : LeastEvidence;
    if (lead(0, other) >= Margin && bytesOfEvidence(sample, codePages()[0], codePages()[other]) >= leastEvidence)
        return std::string(CyrillicCodePages[other]);
    // windows-1251 is the answer anyway; it is told as found when its best language reads it
    // half as surely again better than any other code page.
    if (cost(other) - cost(0) >= Margin * 3 / 2) return std::string(CyrillicCodePages[0]);
    return std::nullopt;
}

bool isWindows1251PassingForUtf8(std::string_view bytes)
{
    const std::string_view sample = sampleOf(bytes);
    return isUtf8WithoutCyrillic(sample) && readsAsCyrillicWords(wordShapes(sample, codePages()[0]));
}

}  // namespace quire

#pragma once
// The Russian corpus as a book reaches a user: in each encoding the program reads (with the
// byte-order mark a UTF-16 or UTF-32 file carries) and at three lengths, for the tests that
// every one of them gives the UTF-8 book's page, byte for byte.
#include "tests/support/encoded_text.h"
#include "tests/support/russian_corpus.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quire::test_support {

struct CorpusEncoding {
    const char* name;      ///< short, for the test's name
    const char* iconv;     ///< as iconv and the program name it
    std::string_view mark; ///< the byte-order mark the file begins with; empty for none
};

inline const std::vector<CorpusEncoding>& corpusEncodings()
{
    using namespace std::string_view_literals;
    static const std::vector<CorpusEncoding> encodings = {
        {"Utf8", "UTF-8", {}},
        {"Utf16Le", "UTF-16LE", "\xFF\xFE"sv},
        {"Utf16Be", "UTF-16BE", "\xFE\xFF"sv},
        {"Utf32Le", "UTF-32LE", "\xFF\xFE\0\0"sv},
        {"Utf32Be", "UTF-32BE", "\0\0\xFE\xFF"sv},
        {"Cp1251", "windows-1251", {}},
        {"Koi8R", "KOI8-R", {}},
        {"Ibm866", "IBM866", {}},
        {"Iso88595", "ISO-8859-5", {}},
        {"MacCyr", "MacCyrillic", {}},
    };
    return encodings;
}

/// The corpus cut to a length: whole, its first five paragraphs, or its first line alone.
enum class CorpusLength { Whole, FiveParagraphs, OneLine };

inline std::string corpusText(CorpusLength length)
{
    const std::string_view text = RussianCorpus;
    if (length == CorpusLength::Whole) return std::string(text);
    std::size_t end = 0;
    for (int lines = length == CorpusLength::OneLine ? 1 : 5; lines > 0; --lines) end = text.find('\n', end) + 1;
    return std::string(text.substr(0, length == CorpusLength::OneLine ? end - 1 : end));
}

struct CorpusSample {
    CorpusEncoding encoding;
    CorpusLength length;

    /// The UTF-8 book whose page every sample must give.
    std::string utf8() const { return corpusText(length); }
    /// The bytes of the file.
    std::string bytes() const { return std::string(encoding.mark) + encoded(utf8(), encoding.iconv); }
};

inline std::vector<CorpusSample> corpusSamples()
{
    std::vector<CorpusSample> samples;
    for (const CorpusEncoding& encoding : corpusEncodings())
        for (CorpusLength length : {CorpusLength::Whole, CorpusLength::FiveParagraphs, CorpusLength::OneLine})
            samples.push_back({encoding, length});
    return samples;
}

inline std::string corpusSampleName(const CorpusSample& sample)
{
    const char* lengths[] = {"Whole", "Five", "Line"};
    return std::string(sample.encoding.name) + lengths[static_cast<int>(sample.length)];
}

inline void PrintTo(const CorpusSample& sample, std::ostream* out) { *out << corpusSampleName(sample); }

}  // namespace quire::test_support

#include "platform/code_page_detector.h"

#include <enca.h>

#include <array>
#include <memory>
#include <type_traits>

namespace quire {
namespace {

// A few pages of text settle the question: at 2,000 characters enca was right on every
// fortune in each code page, and a book's whole length would only cost time.
constexpr std::size_t SampleSize = 16 * 1024;

/// enca's names of its Russian code pages and iconv's names of the same.
struct CodePageName {
    const char* enca;
    const char* iconv;
};

constexpr std::string_view MacCyrillic = "MacCyrillic";

constexpr std::array CodePageNames = {
    CodePageName{"CP1251", "windows-1251"}, CodePageName{"KOI8-R", "KOI8-R"},
    CodePageName{"IBM866", "IBM866"},       CodePageName{"ISO-8859-5", "ISO-8859-5"},
    CodePageName{"MACCYRILLIC", MacCyrillic.data()},
};

struct AnalyserRelease {
    void operator()(std::remove_pointer_t<EncaAnalyser>* analyser) const { enca_analyser_free(analyser); }
};

/// Where the sample starts: at the line of the first byte outside ASCII, since a book may
/// open with pages of ASCII (a licence, a table of contents) that say nothing.
std::size_t sampleStart(std::string_view bytes)
{
    std::size_t first = 0;
    while (first < bytes.size() && static_cast<unsigned char>(bytes[first]) < 0x80) ++first;
    const std::size_t lineEnd = first == 0 ? std::string_view::npos : bytes.find_last_of("\r\n", first - 1);
    return lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
}

/// A UTF-8 text with a stray byte or two is no 8-bit text, though enca may read its letters
/// halves as one: its high bytes mostly pair into valid sequences, which Russian text in an
/// 8-bit code page forms only now and then.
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

/// MacCyrillic shares windows-1251's small letters but for "я" and puts the capitals at
/// 0x80 to 0x9F, where windows-1251 keeps dashes and quotes; on a short text enca now and
/// then takes windows-1251 for it. Only a text whose capitals and "я" stand where
/// MacCyrillic has them is taken for MacCyrillic.
bool hasMacCyrillicLetters(std::string_view sample)
{
    std::size_t mac = 0, windows = 0;
    for (char c : sample) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F) ++mac;
        else if (byte == 0xDF) ++mac;
        else if (byte >= 0xC0 && byte <= 0xDE) ++windows;
        else if (byte == 0xFF) ++windows;
    }
    return mac > windows;
}

}  // namespace

std::optional<std::string> detectRussianCodePage(std::string_view bytes)
{
    // One analyser a call: the command line reads several books at once, and an analyser
    // keeps its working state inside.
    const std::unique_ptr<std::remove_pointer_t<EncaAnalyser>, AnalyserRelease> analyser(enca_analyser_alloc("ru"));
    if (!analyser) return std::nullopt;
    enca_set_multibyte(analyser.get(), 0);
    enca_set_ambiguity(analyser.get(), 0);
    const std::string_view sample = bytes.substr(sampleStart(bytes)).substr(0, SampleSize);
    if (looksLikeDamagedUtf8(sample)) return std::nullopt;
    const EncaEncoding found =
        enca_analyse_const(analyser.get(), reinterpret_cast<const unsigned char*>(sample.data()), sample.size());
    if (found.charset == ENCA_CS_UNKNOWN) return std::nullopt;
    const char* name = enca_charset_name(found.charset, ENCA_NAME_STYLE_ICONV);
    if (name == nullptr) return std::nullopt;
    for (const CodePageName& codePage : CodePageNames) {
        if (std::string_view(name) != codePage.enca) continue;
        if (codePage.iconv == MacCyrillic && !hasMacCyrillicLetters(sample)) return std::nullopt;
        return std::string(codePage.iconv);
    }
    return std::nullopt;
}

}  // namespace quire

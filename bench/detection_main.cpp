// How often a source in one of the Russian code pages is read right, on Debian's Russian
// fortunes (fortunes-ru) cut into samples of a given length: through the program's own
// reading (libenca with its Russian model and the program's checks), and through libenca
// and libuchardet alone. A sample is read right when its text comes out as the UTF-8
// original's; an unsure answer counts as windows-1251, as the program takes it.
#include "platform/source_decoding.h"

#include <enca.h>
#include <iconv.h>
#ifdef QUIRE_WITH_UCHARDET
#include <uchardet/uchardet.h>
#endif

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* Fortunes = "/usr/share/games/fortunes/ru";
constexpr std::size_t SamplesPerLength = 4000;

/// The text in another encoding; empty when the encoding cannot hold all of it.
std::string recoded(const std::string& text, const char* to, const char* from)
{
    const iconv_t cd = iconv_open(to, from);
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

/// Every fortune as one paragraph, in UTF-8.
std::vector<std::string> fortunes()
{
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(Fortunes)) {
        if (entry.path().extension() != ".u8") continue;
        std::ifstream file(entry.path());
        std::stringstream whole;
        whole << file.rdbuf();
        std::string flat;
        for (char c : whole.str()) {
            if (c == '%' && (flat.empty() || flat.back() == ' ')) continue;
            if (c == '\n' || c == '\t') c = ' ';
            if (c == ' ' && !flat.empty() && flat.back() == ' ') continue;
            flat += c;
        }
        texts.push_back(flat);
    }
    return texts;
}

/// Samples of `characters` characters each, cut one after another from the fortunes.
std::vector<std::string> samples(const std::vector<std::string>& texts, std::size_t characters)
{
    std::vector<std::string> cut;
    std::string sample;
    std::size_t count = 0;
    for (const std::string& text : texts) {
        for (std::size_t i = 0; i < text.size() && cut.size() < SamplesPerLength; ++i) {
            sample += text[i];
            const bool ends = i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80;
            if (ends && ++count == characters) {
                cut.push_back(sample);
                sample.clear();
                count = 0;
            }
        }
    }
    return cut;
}

/// The iconv name for a detector's answer among the five code pages; windows-1251 for any other.
std::string codePageOf(const char* answer)
{
    std::string letters;
    for (const char* c = answer; c != nullptr && *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    for (const char* name : {"KOI8-R", "IBM866", "ISO-8859-5", "MacCyrillic"}) {
        std::string known;
        for (const char* c = name; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) known += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        if (letters == known) return name;
    }
    return "windows-1251";
}

std::string byEnca(const std::string& bytes)
{
    const EncaAnalyser analyser = enca_analyser_alloc("ru");
    enca_set_multibyte(analyser, 0);
    enca_set_ambiguity(analyser, 0);
    const EncaEncoding found = enca_analyse_const(analyser, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    enca_analyser_free(analyser);
    return codePageOf(found.charset == ENCA_CS_UNKNOWN ? nullptr : enca_charset_name(found.charset, ENCA_NAME_STYLE_ICONV));
}

#ifdef QUIRE_WITH_UCHARDET
std::string byUchardet(const std::string& bytes)
{
    uchardet_t detector = uchardet_new();
    uchardet_handle_data(detector, bytes.data(), bytes.size());
    uchardet_data_end(detector);
    const std::string answer = codePageOf(uchardet_get_charset(detector));
    uchardet_delete(detector);
    return answer;
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    if (!std::filesystem::is_directory(Fortunes)) {
        std::fprintf(stderr, "%s is missing: install fortunes-ru\n", Fortunes);
        return 1;
    }
    const std::vector<std::string> texts = fortunes();
    std::printf("%-12s %6s %8s %6s %9s %9s %9s\n", "code page", "chars", "samples", "", "program", "enca", "uchardet");
    for (int i = 1; i < argc || i == 1; ++i) {
        const std::size_t length = argc > 1 ? std::stoul(argv[i]) : 80;
        const std::vector<std::string> cut = samples(texts, length);
        for (const char* codePage : {"windows-1251", "KOI8-R", "IBM866", "ISO-8859-5", "MacCyrillic"}) {
            std::size_t total = 0, program = 0, enca = 0, uchardet = 0;
            for (const std::string& utf8 : cut) {
                const std::string bytes = recoded(utf8, codePage, "UTF-8");
                if (bytes.empty()) continue;
                ++total;
                const std::string right = recoded(utf8, "CP1251", "UTF-8");
                const quire::DecodedSource read = quire::decodeSource(bytes, quire::AutomaticEncoding);
                program += read.text == right || (right.empty() && recoded(bytes, "UTF-8", read.reading.encoding.c_str()) == utf8);
                enca += recoded(bytes, "UTF-8", byEnca(bytes).c_str()) == utf8;
#ifdef QUIRE_WITH_UCHARDET
                uchardet += recoded(bytes, "UTF-8", byUchardet(bytes).c_str()) == utf8;
#endif
            }
            const auto share = [&](std::size_t right) { return 100.0 * static_cast<double>(right) / static_cast<double>(total); };
#ifdef QUIRE_WITH_UCHARDET
            std::printf("%-12s %6zu %8zu %6s %8.2f%% %8.2f%% %8.2f%%\n", codePage, length, total, "", share(program),
                        share(enca), share(uchardet));
#else
            std::printf("%-12s %6zu %8zu %6s %8.2f%% %8.2f%% %9s\n", codePage, length, total, "", share(program),
                        share(enca), "-");
#endif
        }
    }
    return 0;
}

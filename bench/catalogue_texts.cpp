/*
 * Gathers the translations in a language's .mo files into one flat list. The folder is filtered
 * and sorted first, then each file is read whole and its two parallel tables are walked by index.
 * Files and entries that don't fit are skipped without an error, and a missing folder gives an
 * empty list.
 */
#include "bench/catalogue_texts.h"

#include "platform/cyrillic_model.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quire::bench {
namespace {

constexpr std::uint32_t MoMagic = 0x950412de;

// Gives 0 past the end, so a file shorter than four bytes fails the magic test; memcpy allows an
// unaligned offset.
std::uint32_t word(const std::string& file, std::size_t at)
{
    std::uint32_t value = 0;
    if (at + 4 <= file.size()) std::memcpy(&value, file.data() + at, 4);
    return value;
}

/// The translations of one catalogue; GNU gettext writes them in the machine's byte order.
void appendTranslations(const std::filesystem::path& path, std::vector<std::string>& texts)
{
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    if (word(file, 0) != MoMagic) return;
    const std::uint32_t count = word(file, 8), originals = word(file, 12), translations = word(file, 16);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t length = word(file, translations + i * 8), offset = word(file, translations + i * 8 + 4);
        // The translation of the empty text is the catalogue's header, no translated text.
        if (word(file, originals + i * 8) == 0) continue;
        // With a 64-bit std::size_t the sum cannot wrap, as two 32-bit numbers could, and slip
        // past the check.
        if (offset + std::size_t{length} > file.size() || length == 0) continue;
        // Plural forms are NUL-separated; each is a text of its own.
        std::string entry = file.substr(offset, length);
        // For "a", NUL, "b" the size is 3: end is 1, then 3, and start goes 0, 2, 4, which ends
        // the loop.
        for (std::size_t start = 0; start <= entry.size();) {
            const std::size_t end = std::min(entry.find('\0', start), entry.size());
            if (end > start) texts.push_back(entry.substr(start, end - start));
            start = end + 1;
        }
    }
}

}  // namespace

std::vector<std::string> catalogueTexts(const std::string& language)
{
    const std::filesystem::path folder = std::filesystem::path("/usr/share/locale") / language / "LC_MESSAGES";
    std::vector<std::filesystem::path> catalogues;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string stem = entry.path().stem().string();
            const bool model = std::any_of(cyrillic_model::Catalogues.begin(), cyrillic_model::Catalogues.end(),
                                           [&](const char* name) { return stem == name; });
            if (entry.path().extension() == ".mo" && !model) catalogues.push_back(entry.path());
        }
    // Directory iteration has no set order, so sorting fixes the order of the texts.
    std::sort(catalogues.begin(), catalogues.end());
    std::vector<std::string> texts;
    for (const auto& path : catalogues) appendTranslations(path, texts);
    return texts;
}

}  // namespace quire::bench

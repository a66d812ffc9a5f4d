#include "platform/byte_code_page.h"

#include "platform/byte_alone.h"
#include "platform/cp1251_table.h"

#include <iconv.h>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include <cstring>

namespace quire {
namespace {

#if defined(__SSE2__)
/// Converts whole blocks of 32 bytes in place while none holds a byte that becomes a
/// reference; gives where it stopped. ASCII stays as it is; a byte above it is looked up in
/// upper, eight shuffles of sixteen bytes each, by its low four bits, the one of its high four
/// bits kept. upper holds 0 for a byte that becomes a reference, so a block that holds one
/// (or a byte that would become U+0000) is left to the byte at a time.
__attribute__((target("avx2"))) std::size_t convertBlocks32(unsigned char* bytes, std::size_t size,
                                                          const std::array<unsigned char, 128>& upper)
{
    __m256i tables[8];
    for (int k = 0; k < 8; ++k)
        tables[k] = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper.data() + 16 * k)));
    const __m256i lowBits = _mm256_set1_epi8(0x0F);
    std::size_t at = 0;
    for (; size - at >= 32; at += 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at));
        const auto high = static_cast<unsigned>(_mm256_movemask_epi8(block));
        if (high == 0) continue;
        const __m256i low = _mm256_and_si256(block, lowBits);
        const __m256i row = _mm256_and_si256(_mm256_srli_epi16(block, 4), lowBits);
        __m256i looked = _mm256_setzero_si256();
        for (int k = 0; k < 8; ++k) {
            const __m256i inRow = _mm256_cmpeq_epi8(row, _mm256_set1_epi8(static_cast<char>(8 + k)));
            looked = _mm256_or_si256(looked, _mm256_and_si256(inRow, _mm256_shuffle_epi8(tables[k], low)));
        }
        const auto zero = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(looked, _mm256_setzero_si256())));
        if ((high & zero) != 0) break;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + at), _mm256_blendv_epi8(block, looked, block));
    }
    return at;
}
#endif

}  // namespace

bool byteBlocksAvailable()
{
#if defined(__SSE2__)
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
#else
    return false;
#endif
}

std::optional<ByteCodePage> ByteCodePage::named(std::string_view name)
{
    const iconv_t cd = iconv_open("UTF-32LE", std::string(name).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    const Cp1251Table& cp1251 = cp1251Table();
    ByteCodePage page;
    for (unsigned byte = 0; byte < 256; ++byte) {
        const ByteAlone alone = decodeByteAlone(cd, static_cast<unsigned char>(byte));
        if (alone.kind == ByteAlone::NotAlone) {
            iconv_close(cd);
            return std::nullopt;
        }
        const char32_t code = alone.kind == ByteAlone::Invalid ? ReplacementCharacter : alone.code;
        const unsigned char inCp1251 = code < 0x80 ? static_cast<unsigned char>(code) : cp1251.byteOf(code);
        char* const written = page.written_[byte].data();
        if (code < 0x80 || inCp1251 != 0) {
            written[0] = static_cast<char>(inCp1251);
            page.lengths_[byte] = 1;
            page.single_[byte] = inCp1251;
        } else {
            page.lengths_[byte] = static_cast<std::uint8_t>(writeReference(written, code) - written);
            page.single_[byte] = 0x100;
        }
    }
    iconv_close(cd);
    page.asciiStays_ = true;
    for (unsigned byte = 0; byte < 0x80; ++byte) page.asciiStays_ = page.asciiStays_ && page.single_[byte] == byte;
    for (unsigned byte = 0x80; byte < 256; ++byte)
        page.upper_[byte - 0x80] = page.single_[byte] > 0xFF ? 0 : static_cast<unsigned char>(page.single_[byte]);
    return page;
}

void ByteCodePage::convertInPlace(std::string& text, bool blocks) const
{
    auto* const bytes = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t at = 0;
    // Up to the first byte that becomes a reference, each becomes one byte where it stands:
    // by blocks first, where the code page keeps ASCII and the processor has them.
#if defined(__SSE2__)
    if (blocks && asciiStays_ && byteBlocksAvailable()) at = convertBlocks32(bytes, size, upper_);
#else
    static_cast<void>(blocks);
#endif
    for (; at < size; ++at) {
        const std::uint16_t single = single_[bytes[at]];
        if (single > 0xFF) break;
        bytes[at] = static_cast<unsigned char>(single);
    }
    if (at == size) return;
    // The rest grows: its length is counted, and it is written from its end, so that nothing
    // is overwritten before it is read.
    std::size_t grown = size;
    for (std::size_t i = at; i < size; ++i) grown += lengths_[bytes[i]] - 1u;
    text.resize(grown);
    char* const out = text.data();
    std::size_t end = grown;
    for (std::size_t i = size; i-- > at;) {
        const unsigned char byte = static_cast<unsigned char>(out[i]);
        end -= lengths_[byte];
        std::memcpy(out + end, written_[byte].data(), lengths_[byte]);
    }
}

}  // namespace quire

#include "platform/letters_block.h"

#if defined(__SSE2__)
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace quire {
namespace {

__m128i bytes(int value) { return _mm_set1_epi8(static_cast<char>(value)); }

/// For each set of kept bytes in eight, where each comes from, in order, and how many.
struct Gather {
    std::array<std::uint8_t, 8> from{};
    std::uint8_t count = 0;
};

constexpr std::array<Gather, 256> makeGathers()
{
    std::array<Gather, 256> gathers{};
    for (unsigned kept = 0; kept < 256; ++kept)
        for (std::uint8_t i = 0; i < 8; ++i)
            if (kept >> i & 1u) gathers[kept].from[gathers[kept].count++] = i;
    return gathers;
}

constexpr std::array<Gather, 256> Gathers = makeGathers();

/// Two shuffles of eight bytes and two stores; SSSE3's byte shuffle, asked of the processor
/// at run time, since the baseline of x86-64 has none.
__attribute__((target("ssse3"))) unsigned writeByShuffle(__m128i converted, unsigned kept, char* out)
{
    const Gather& low = Gathers[kept & 0xFFu];
    const Gather& high = Gathers[kept >> 8 & 0xFFu];
    std::uint64_t lowFrom, highFrom;
    std::memcpy(&lowFrom, low.from.data(), 8);
    std::memcpy(&highFrom, high.from.data(), 8);
    const __m128i order = _mm_set_epi64x(static_cast<long long>(highFrom + 0x0808080808080808u), static_cast<long long>(lowFrom));
    const __m128i gathered = _mm_shuffle_epi8(converted, order);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), gathered);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + low.count), _mm_unpackhi_epi64(gathered, gathered));
    return low.count + high.count;
}

/// One byte at a time from two registers, writing nothing past the last byte taken.
unsigned writeByteAtATime(__m128i converted, unsigned kept, unsigned taken, char* out)
{
    std::uint64_t halves[2] = {static_cast<std::uint64_t>(_mm_cvtsi128_si64(converted)),
                               static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(converted, converted)))};
    unsigned written = 0;
    for (unsigned i = 0; i < taken; ++i) {
        out[written] = static_cast<char>(halves[i / 8] >> (i % 8 * 8));
        written += kept >> i & 1u;
    }
    return written;
}

LetterBlocks widestOfProcessor()
{
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi2")) return LetterBlocks::Compress64;
    if (__builtin_cpu_supports("ssse3")) return LetterBlocks::Shuffle16;
    return LetterBlocks::ByteAtATime;
}

LetterBlocks widestInUse = widestOfProcessor();

constexpr std::uint64_t lowBits(unsigned count) { return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1; }

__attribute__((target("avx512f,avx512bw,avx512vbmi2,bmi,popcnt"))) void compressBlocks64(
    const unsigned char*& from, const unsigned char* end, char*& to, const char* roomEnd)
{
    const unsigned char* p = from;
    char* o = to;
    while (end - p >= 64 && roomEnd - o >= 64) {
        const __m512i block = _mm512_loadu_si512(p);
        const std::uint64_t high = _mm512_movepi8_mask(block);
        if (high == 0) {
            _mm512_storeu_si512(o, block);
            o += 64;
            p += 64;
            continue;
        }
        const std::uint64_t leadD0 = _mm512_cmpeq_epi8_mask(block, _mm512_set1_epi8(static_cast<char>(0xD0)));
        const std::uint64_t leadD1 = _mm512_cmpeq_epi8_mask(block, _mm512_set1_epi8(static_cast<char>(0xD1)));
        const std::uint64_t afterD0 = leadD0 << 1, afterD1 = leadD1 << 1;
        const std::uint64_t letterAfterD0 = _mm512_mask_cmple_epu8_mask(
            afterD0, _mm512_sub_epi8(block, _mm512_set1_epi8(static_cast<char>(0x90))), _mm512_set1_epi8(0x2F));
        const std::uint64_t letterAfterD1 = _mm512_mask_cmple_epu8_mask(
            afterD1, _mm512_sub_epi8(block, _mm512_set1_epi8(static_cast<char>(0x80))), _mm512_set1_epi8(0x0F));
        const std::uint64_t leads = leadD0 | leadD1;
        const std::uint64_t fine = (~(afterD0 | afterD1) & (~high | leads)) | letterAfterD0 | letterAfterD1;
        unsigned taken = ~fine == 0 ? 64 : static_cast<unsigned>(__builtin_ctzll(~fine));
        if (taken > 0 && (leads >> (taken - 1) & 1u)) --taken;
        if (taken == 0) break;
        const std::uint64_t kept = ~leads & lowBits(taken);
        __m512i converted = _mm512_mask_add_epi8(block, afterD0, block, _mm512_set1_epi8(0x30));
        converted = _mm512_mask_add_epi8(converted, afterD1, converted, _mm512_set1_epi8(0x70));
        const auto written = static_cast<unsigned>(__builtin_popcountll(kept));
        // Only the bytes written are stored, so the text may be converted into its own place.
        _mm512_mask_storeu_epi8(o, lowBits(written), _mm512_maskz_compress_epi8(kept, converted));
        o += written;
        p += taken;
    }
    from = p;
    to = o;
}

}  // namespace

LetterBlocks widestLetterBlocks() { return widestOfProcessor(); }

void useLetterBlocksUpTo(LetterBlocks widest) { widestInUse = std::min(widest, widestOfProcessor()); }

void convertLettersBlocks64(const unsigned char*& from, const unsigned char* end, char*& to, const char* roomEnd)
{
    if (widestInUse == LetterBlocks::Compress64) compressBlocks64(from, end, to, roomEnd);
}

LettersBlock readLettersBlock(__m128i block)
{
    const __m128i leadD0 = _mm_cmpeq_epi8(block, bytes(0xD0));
    const __m128i leadD1 = _mm_cmpeq_epi8(block, bytes(0xD1));
    const __m128i afterD0 = _mm_slli_si128(leadD0, 1);
    const __m128i afterD1 = _mm_slli_si128(leadD1, 1);
    // Unsigned ranges: D0 is followed by 90–BF, D1 by 80–8F.
    const __m128i sinceD0 = _mm_sub_epi8(block, bytes(0x90));
    const __m128i sinceD1 = _mm_sub_epi8(block, bytes(0x80));
    const __m128i letterAfterD0 = _mm_and_si128(afterD0, _mm_cmpeq_epi8(_mm_min_epu8(sinceD0, bytes(0x2F)), sinceD0));
    const __m128i letterAfterD1 = _mm_and_si128(afterD1, _mm_cmpeq_epi8(_mm_min_epu8(sinceD1, bytes(0x0F)), sinceD1));
    const auto leadBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(leadD0, leadD1)));
    const auto highBits = static_cast<unsigned>(_mm_movemask_epi8(block));
    const auto secondBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(afterD0, afterD1)));
    const auto letterBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(letterAfterD0, letterAfterD1)));
    // A byte is fine as ASCII or a lead where no lead stands before it, or as the second
    // byte of a letter where one does.
    const unsigned fine = (~secondBits & (~highBits | leadBits)) | letterBits;
    LettersBlock letters;
    letters.taken = static_cast<unsigned>(__builtin_ctz((~fine & 0xFFFFu) | 0x10000u));
    // A lead whose second byte is not taken waits for the next step.
    if (letters.taken > 0 && (leadBits >> (letters.taken - 1) & 1u)) --letters.taken;
    letters.kept = ~leadBits & ((1u << letters.taken) - 1);
    const __m128i shift = _mm_or_si128(_mm_and_si128(afterD0, bytes(0x30)), _mm_and_si128(afterD1, bytes(0x70)));
    letters.converted = _mm_add_epi8(block, shift);
    return letters;
}

unsigned writeLettersBlock(const LettersBlock& letters, char* out, bool roomAhead)
{
    if (roomAhead && widestInUse >= LetterBlocks::Shuffle16) return writeByShuffle(letters.converted, letters.kept, out);
    return writeByteAtATime(letters.converted, letters.kept, letters.taken, out);
}

}  // namespace quire
#endif

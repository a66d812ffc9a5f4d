#include "platform/letters_block.h"

#if defined(__SSE2__)
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace quire {
namespace {

/// Where a block's ASCII and letters end, from its start, and what stays of them: one bit a
/// byte, from masks of the block's high bytes, leads (D0, D1) and the bytes after each lead
/// that make a letter with it (90–BF after D0, 80–8F after D1).
struct Letters {
    unsigned taken;       ///< bytes from the start that make whole such characters
    std::uint64_t kept;   ///< among them, all but the leads
};

Letters lettersOf(std::uint64_t high, std::uint64_t leadD0, std::uint64_t leadD1, std::uint64_t letterAfterD0,
                  std::uint64_t letterAfterD1, unsigned blockBytes)
{
    const std::uint64_t leads = leadD0 | leadD1;
    const std::uint64_t afterLead = leads << 1;
    // A byte is fine as ASCII or a lead where no lead stands before it, or as the second
    // byte of a letter where one does.
    const std::uint64_t fine = (~afterLead & (~high | leads)) | letterAfterD0 | letterAfterD1;
    const std::uint64_t all = blockBytes == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << blockBytes) - 1;
    unsigned taken = (fine & all) == all ? blockBytes : static_cast<unsigned>(__builtin_ctzll(~fine));
    // A lead whose second byte is not taken waits for the next step.
    if (taken > 0 && (leads >> (taken - 1) & 1u)) --taken;
    const std::uint64_t takenBits = taken == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << taken) - 1;
    return {taken, ~leads & takenBits};
}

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

__attribute__((target("ssse3"))) void shuffleBlocks16(const unsigned char*& from, const unsigned char* end, char*& to,
                                                     const char* roomEnd, bool inPlace)
{
    const auto bytes = [](int value) { return _mm_set1_epi8(static_cast<char>(value)); };
    const unsigned char* p = from;
    char* o = to;
    while (end - p >= 16 && roomEnd - o >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
        if (high == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), block);
            o += 16;
            p += 16;
            continue;
        }
        // The two stores below write 16 bytes: in place, only over what has been read.
        if (inPlace && p - reinterpret_cast<const unsigned char*>(o) < 16) break;
        const __m128i leadD0 = _mm_cmpeq_epi8(block, bytes(0xD0));
        const __m128i leadD1 = _mm_cmpeq_epi8(block, bytes(0xD1));
        const __m128i afterD0 = _mm_slli_si128(leadD0, 1);
        const __m128i afterD1 = _mm_slli_si128(leadD1, 1);
        // Unsigned ranges: a byte is at most k past lo when min(byte - lo, k) is byte - lo.
        const __m128i sinceD0 = _mm_sub_epi8(block, bytes(0x90));
        const __m128i sinceD1 = _mm_sub_epi8(block, bytes(0x80));
        const __m128i letterAfterD0 =
            _mm_and_si128(afterD0, _mm_cmpeq_epi8(_mm_min_epu8(sinceD0, bytes(0x2F)), sinceD0));
        const __m128i letterAfterD1 =
            _mm_and_si128(afterD1, _mm_cmpeq_epi8(_mm_min_epu8(sinceD1, bytes(0x0F)), sinceD1));
        const Letters letters = lettersOf(high, static_cast<unsigned>(_mm_movemask_epi8(leadD0)),
                                          static_cast<unsigned>(_mm_movemask_epi8(leadD1)),
                                          static_cast<unsigned>(_mm_movemask_epi8(letterAfterD0)),
                                          static_cast<unsigned>(_mm_movemask_epi8(letterAfterD1)), 16);
        if (letters.taken == 0) break;
        const __m128i shift = _mm_or_si128(_mm_and_si128(afterD0, bytes(0x30)), _mm_and_si128(afterD1, bytes(0x70)));
        const Gather& low = Gathers[letters.kept & 0xFFu];
        const Gather& upper = Gathers[letters.kept >> 8 & 0xFFu];
        std::uint64_t lowFrom, upperFrom;
        std::memcpy(&lowFrom, low.from.data(), 8);
        std::memcpy(&upperFrom, upper.from.data(), 8);
        const __m128i order =
            _mm_set_epi64x(static_cast<long long>(upperFrom + 0x0808080808080808u), static_cast<long long>(lowFrom));
        const __m128i gathered = _mm_shuffle_epi8(_mm_add_epi8(block, shift), order);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o), gathered);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + low.count), _mm_unpackhi_epi64(gathered, gathered));
        o += low.count + upper.count;
        p += letters.taken;
    }
    from = p;
    to = o;
}

#define QUIRE_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi2,bmi,popcnt")))

QUIRE_AVX512 __m512i bytes64(int value) { return _mm512_set1_epi8(static_cast<char>(value)); }

QUIRE_AVX512 void compressBlocks64(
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
        const std::uint64_t leadD0 = _mm512_cmpeq_epi8_mask(block, bytes64(0xD0));
        const std::uint64_t leadD1 = _mm512_cmpeq_epi8_mask(block, bytes64(0xD1));
        const std::uint64_t afterD0 = leadD0 << 1, afterD1 = leadD1 << 1;
        const std::uint64_t letterAfterD0 =
            _mm512_mask_cmple_epu8_mask(afterD0, _mm512_sub_epi8(block, bytes64(0x90)), bytes64(0x2F));
        const std::uint64_t letterAfterD1 =
            _mm512_mask_cmple_epu8_mask(afterD1, _mm512_sub_epi8(block, bytes64(0x80)), bytes64(0x0F));
        const Letters letters = lettersOf(high, leadD0, leadD1, letterAfterD0, letterAfterD1, 64);
        if (letters.taken == 0) break;
        __m512i converted = _mm512_mask_add_epi8(block, afterD0, block, bytes64(0x30));
        converted = _mm512_mask_add_epi8(converted, afterD1, converted, bytes64(0x70));
        const auto written = static_cast<unsigned>(__builtin_popcountll(letters.kept));
        // Only the bytes written are stored, so the text may be converted into its own place.
        const std::uint64_t writtenBits = written == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << written) - 1;
        _mm512_mask_storeu_epi8(o, writtenBits, _mm512_maskz_compress_epi8(letters.kept, converted));
        o += written;
        p += letters.taken;
    }
    from = p;
    to = o;
}

}  // namespace

LetterBlocks widestLetterBlocks()
{
    static const LetterBlocks widest = [] {
        if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi2")) return LetterBlocks::Compress64;
        if (__builtin_cpu_supports("ssse3")) return LetterBlocks::Shuffle16;
        return LetterBlocks::None;
    }();
    return widest;
}

void convertLettersBlocks(const unsigned char*& from, const unsigned char* end, char*& to, const char* roomEnd,
                          bool inPlace, LetterBlocks way)
{
    switch (std::min(way, widestLetterBlocks())) {
    case LetterBlocks::Compress64:
        compressBlocks64(from, end, to, roomEnd);
        // What is left of the book, under 64 bytes, still goes by sixteen.
        shuffleBlocks16(from, end, to, roomEnd, inPlace);
        return;
    case LetterBlocks::Shuffle16: shuffleBlocks16(from, end, to, roomEnd, inPlace); return;
    case LetterBlocks::None: return;
    }
}

}  // namespace quire
#else
namespace quire {

LetterBlocks widestLetterBlocks() { return LetterBlocks::None; }

void convertLettersBlocks(const unsigned char*&, const unsigned char*, char*&, const char*, bool, LetterBlocks) {}

}  // namespace quire
#endif

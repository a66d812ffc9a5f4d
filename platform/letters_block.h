#pragma once
// The fast steps of the UTF-8 conversion for Russian text, every use of the processor's
// vector instructions in one place, so that the conversion itself reads as the plain pass
// that calls them. ASCII is copied sixteen bytes at a time with SSE2, eight elsewhere. Blocks
// made of ASCII and of the letters А–я (U+0410–U+044F), whose windows-1251 bytes (C0–FF)
// follow their code points in order, so that each letter's lead byte (D0 or D1) is dropped
// and its second byte moved by a constant, go a whole block at a time in the way the
// processor has, asked at run time: 64 bytes with AVX-512's byte compression (VBMI2), 16 with
// SSSE3's byte shuffle, or none, and the conversion goes a character at a time.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quire {

/// The ways there are, narrowest first.
enum class LetterBlocks {
    None,        ///< a character at a time
    Shuffle16,   ///< 16 bytes, SSSE3
    Compress64,  ///< 64 bytes, AVX-512 VBMI2
};

/// The widest way this processor has (None off x86), asked once.
LetterBlocks widestLetterBlocks();

/// The most an ASCII block writes: `to` needs this much room unless it runs in place.
inline constexpr std::size_t AsciiBlockBytes = 16;

/// Converts whole blocks from `from` into `to`, the way given (at most the widest), while the
/// block at `from` begins with such a character, a block's bytes are left before end and
/// `to` has a block's room before roomEnd; stops at the first character that is neither.
/// inPlace: `to` runs behind `from` in the same buffer, and nothing is written at or past
/// what has been read.
void convertLettersBlocks(const unsigned char*& from, const unsigned char* end, char*& to, const char* roomEnd,
                          bool inPlace, LetterBlocks way);

/// Copies the ASCII at `from` a block at a time, where a whole block is left before end, up
/// to the next other byte or the block's end; true when the whole block was ASCII, so more
/// may follow. inPlace as above; otherwise `to` has AsciiBlockBytes of room. Inline: it is
/// the conversion's innermost step.
inline bool copyAsciiBlock(const unsigned char*& from, const unsigned char* end, char*& to, [[maybe_unused]] bool inPlace)
{
#if defined(__SSE2__)
    if (end - from < 16) return false;
    // Stored whole where that overwrites nothing unread (the room, a lag of sixteen or none).
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
    const std::size_t ascii = high == 0 ? 16 : static_cast<std::size_t>(__builtin_ctz(high));
    const std::ptrdiff_t lag = inPlace ? from - reinterpret_cast<const unsigned char*>(to) : 16;
    if (lag == 0 || lag >= 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
    else std::memmove(to, from, ascii);
    to += ascii;
    from += ascii;
    return high == 0;
#else
    if (end - from < 8) return false;
    std::uint64_t word;
    std::memcpy(&word, from, 8);
    if ((word & 0x8080808080808080u) != 0) return false;
    std::memcpy(to, &word, 8);
    to += 8;
    from += 8;
    return true;
#endif
}

}  // namespace quire

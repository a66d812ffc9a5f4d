#pragma once
// The fast step of the UTF-8 conversion for Russian text: a block of 16 bytes made of ASCII
// and of the letters А–я (U+0410–U+044F), whose windows-1251 bytes (C0–FF) follow their
// code points in order, so that the letter's lead byte (D0 or D1) is dropped and its second
// byte moved by a constant, sixteen bytes at a time. Only where the compiler gives SSE2.
#if defined(__SSE2__)
#include <emmintrin.h>

namespace quire {

/// What a block holds of whole ASCII characters and letters, from its start.
struct LettersBlock {
    unsigned taken = 0;  ///< its bytes that make such characters, from the first; 0 when none
    unsigned kept = 0;   ///< a bit for each byte that stays (all but the leads)
    __m128i converted;   ///< every byte as it becomes, the leads included
};

/// Looks at the block; taken is 0 when its first character is neither ASCII nor А–я.
LettersBlock readLettersBlock(__m128i block);

/// Writes the kept bytes among the first taken at out, returns how many. With roomAhead it
/// may write anything into the 16 bytes at out; without, nothing at or past out + taken, so
/// that a text may be converted into its own place.
unsigned writeLettersBlock(const LettersBlock& letters, char* out, bool roomAhead);

/// Converts whole blocks of 64 bytes the same way, from `from` into `to`, while the block at
/// `from` begins with such a character, 64 bytes are left and `to` has 64 bytes of room
/// before roomEnd; nothing is written at or past what has been read. Only on processors with
/// AVX-512's byte compression (VBMI2); elsewhere, or when kept to narrower blocks, it
/// converts nothing.
void convertLettersBlocks64(const unsigned char*& from, const unsigned char* end, char*& to, const char* roomEnd);

/// How wide a way the conversion may take, narrowest first.
enum class LetterBlocks {
    ByteAtATime,  ///< 16 bytes looked at together, written one by one
    Shuffle16,    ///< 16 bytes, written by SSSE3's shuffle
    Compress64,   ///< 64 bytes, AVX-512's compression
};
/// The widest way this processor has.
LetterBlocks widestLetterBlocks();
/// Keeps the conversion to ways up to widest (capped at what the processor has), so that the
/// narrower ways may be compared with the wider on one machine.
void useLetterBlocksUpTo(LetterBlocks widest);

}  // namespace quire
#endif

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

}  // namespace quire
#endif

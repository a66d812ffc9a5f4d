#pragma once
// The fast step of the UTF-8 conversion for Russian text: blocks made of ASCII and of the
// letters А–я (U+0410–U+044F), whose windows-1251 bytes (C0–FF) follow their code points in
// order, so that each letter's lead byte (D0 or D1) is dropped and its second byte moved by
// a constant, a whole block at a time. The processor is asked at run time which way it has:
// 64 bytes with AVX-512's byte compression (VBMI2), 16 with SSSE3's byte shuffle, or none,
// and the conversion goes a character at a time. Only where the compiler gives SSE2.
namespace quire {

/// The ways there are, narrowest first.
enum class LetterBlocks {
    None,        ///< a character at a time
    Shuffle16,   ///< 16 bytes, SSSE3
    Compress64,  ///< 64 bytes, AVX-512 VBMI2
};

/// The widest way this processor has (None off x86), asked once.
LetterBlocks widestLetterBlocks();

#if defined(__SSE2__)
/// Converts whole blocks from `from` into `to`, the way given (at most the widest), while the
/// block at `from` begins with such a character, a block's bytes are left before end and
/// `to` has a block's room before roomEnd; stops at the first character that is neither.
/// inPlace: `to` runs behind `from` in the same buffer, and nothing is written at or past
/// what has been read.
void convertLettersBlocks(const unsigned char*& from, const unsigned char* end, char*& to, const char* roomEnd,
                          bool inPlace, LetterBlocks way);
#endif

}  // namespace quire

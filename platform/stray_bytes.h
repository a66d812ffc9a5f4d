#pragma once
// Whether a text that is not UTF-8 throughout is still a UTF-8 book with a few stray bytes in
// it (a windows-1251 letter typed into it, a windows-1251 line added to it, a sequence cut
// short), to be read as UTF-8, rather than a book in an 8-bit code page. A windows-1251 book
// of Cyrillic letters has almost no valid sequences of more than one byte: its capitals
// (C0–DF) would have to be followed by the few punctuation marks and letters that stand at
// 80–BF, and its small letters (E0–FF) by two of them.
#include <cstddef>
#include <string_view>

namespace quire {

/// The valid sequences of more than one byte a UTF-8 book with stray bytes has for each of them.
inline constexpr std::size_t SequencesPerStrayByte = 8;
/// How many stray bytes the text may have at any point beyond one for every
/// SequencesPerStrayByte sequences before it, so that a few at its start do not decide;
/// an 8-bit book is told within its first pages, and the rest of it is never read.
inline constexpr std::size_t StrayBytesAhead = 4096;

/// True when the text's valid multi-byte sequences outnumber the bytes of it that are no valid
/// UTF-8 SequencesPerStrayByte to one, and its stray bytes never run more than
/// StrayBytesAhead ahead of that share.
bool isUtf8WithStrayBytes(std::string_view text);

}  // namespace quire

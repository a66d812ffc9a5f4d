#pragma once
// What a browser makes of a book's windows-1251 text taken as markup, and the same text
// written so that a browser shows it whole: "&", "<" and ">" as "&amp;", "&lt;" and "&gt;".
//
// The source's decoding writes "&#N;" for every character windows-1251 lacks (and
// "&#65533;" for a byte its encoding does not allow). Such a reference, in a source not read
// as windows-1251, stands for a character of the book: it is no markup of the book's own and
// stays a reference in plain text. A book that itself spells such a reference out is read
// the same way; nothing tells the two apart once the source is decoded.
#include <cstddef>
#include <string>
#include <string_view>

namespace quire {

/// A book's decoded text, and whether its decoding may have written references of its own.
struct BookText {
    std::string_view text;
    bool decoderReferences = false;  ///< the source was read in an encoding other than windows-1251
};

/// Where the first text lies that a browser would take for markup and not show as it
/// stands: a "<" before an ASCII letter, "/", "!" or "?", or an "&" that begins a reference
/// ("&name;", "&#N", "&#xH", or one of the names a browser takes without their ";", such
/// as "&copy"); npos when there is none.
std::size_t firstHiddenText(const BookText& book);

/// The bytes writing the whole text as plain text adds to it.
std::size_t plainTextGrowth(const BookText& book);

/// Appends book.text from `from` as plain text, up to `to` or just past it where a reference
/// of the decoding begins before `to` and ends after it; returns where it stopped.
std::size_t appendPlainText(std::string& out, const BookText& book, std::size_t from, std::size_t to);

}  // namespace quire

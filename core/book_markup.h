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
/// The same for the hidden text that begins from `from` up to `to`; what follows `to` is
/// looked at as far as it tells.
std::size_t firstHiddenText(const BookText& book, std::size_t from, std::size_t to);

/// The search for hidden text a block at a time, kept just ahead of the page's build: the
/// block it has searched is in the processor's cache when the build copies it, so that the
/// book comes from memory once for both.
class HiddenTextSearch {
public:
    explicit HiddenTextSearch(const BookText& book);
    /// Searches on through `end`, a block ahead; nothing more once the first is found.
    void searchThrough(std::size_t end);
    /// The first hidden text found so far; npos while there is none.
    std::size_t found() const { return found_; }

private:
    static constexpr std::size_t Block = 64 * 1024;
    BookText book_;
    std::size_t searched_ = 0;
    std::size_t found_ = std::string_view::npos;
};

/// The bytes writing the whole text as plain text adds to it.
std::size_t plainTextGrowth(const BookText& book);

/// Appends book.text from `from` as plain text, up to `to` or just past it where a reference
/// of the decoding begins before `to` and ends after it; returns where it stopped.
std::size_t appendPlainText(std::string& out, const BookText& book, std::size_t from, std::size_t to);

}  // namespace quire

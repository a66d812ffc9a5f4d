#pragma once
// The one way UTF-8 text becomes windows-1251: checked, decoded and put into the code page in
// a single pass, for the window's fields and for sources alike. A character the code page
// lacks becomes a numeric character reference, "&#N;", so the browser still shows it.
#include "platform/letters_block.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quire {

/// What an invalid UTF-8 sequence does to a conversion.
enum class InvalidUtf8 {
    Stop,           ///< the text is not UTF-8: the conversion ends there
    Replace,        ///< the byte becomes "&#65533;" and the conversion goes on
    AsWindows1251,  ///< the byte is taken as the windows-1251 character it is, and the conversion goes on
};

/// Gathers windows-1251 text from pieces of UTF-8. Its room is taken from the system without
/// being cleared, so a source's conversion holds in memory only what it has written.
class Utf8ToCp1251 {
public:
    /// Room for expected bytes to begin with; it grows when a text needs more. Blocks of
    /// letters go the way given, the processor's widest unless told.
    explicit Utf8ToCp1251(std::size_t expected, LetterBlocks way = widestLetterBlocks());

    /// Appends the UTF-8 text in windows-1251; false, with the text as far as it got, when an
    /// invalid sequence stopped it.
    bool append(std::string_view utf8, InvalidUtf8 invalid);
    /// What has been gathered so far.
    std::string_view text() const { return {room_.get(), used_}; }
    /// The bytes InvalidUtf8::AsWindows1251 has taken so far.
    std::size_t bytesTakenAsWindows1251() const { return takenAsWindows1251_; }

private:
    /// Moves what is written up to `written` into a room twice as large; returns where
    /// writing goes on.
    char* grow(char* written);

    std::unique_ptr<char[]> room_;
    std::size_t size_;
    std::size_t used_ = 0;
    LetterBlocks way_;
    std::size_t takenAsWindows1251_ = 0;
};

/// Converts the UTF-8 that follows the first `skipped` bytes of text into windows-1251 in
/// text's own room, dropping those bytes, in one pass: a book's text needs no second buffer
/// unless it holds characters that become references. False, with text as it was, when an
/// invalid sequence stopped it. Blocks of letters go the way given.
bool convertUtf8InPlace(std::string& text, std::size_t skipped, InvalidUtf8 invalid,
                        LetterBlocks way = widestLetterBlocks());
/// The same for UTF-8 with stray bytes in it: each byte that is not valid UTF-8 is taken as
/// the windows-1251 character it is. Gives how many bytes were taken so.
std::size_t convertUtf8WithStrayBytesInPlace(std::string& text, std::size_t skipped,
                                             LetterBlocks way = widestLetterBlocks());

}  // namespace quire

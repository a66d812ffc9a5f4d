/*
 * Walks the text once, weighing valid multi-byte sequences against bytes that belong to none, and
 * gives up early when the stray ones run too far ahead.
 */
#include "platform/stray_bytes.h"

#include "platform/utf8_sequence.h"

namespace quire {

bool isUtf8WithStrayBytes(std::string_view text)
{
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    const auto end = p + text.size();
    std::size_t sequences = 0, stray = 0;
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const Utf8Sequence sequence = decodeUtf8Sequence(p, end);
        if (sequence.length != 0) {
            ++sequences;
            p += sequence.length;
            continue;
        }
        ++stray;
        ++p;
        if (stray > StrayBytesAhead + sequences / SequencesPerStrayByte) return false;
    }
    // Text without stray bytes gives false as well; with one, eight sequences suffice and seven do
    // not.
    return stray > 0 && sequences >= SequencesPerStrayByte * stray;
}

}  // namespace quire

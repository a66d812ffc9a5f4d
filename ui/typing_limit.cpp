/*
 * Works out what a user's edit inserted by comparing the text before and after it, and cuts only
 * that part to the limit. The validator does so only between beginUserEdit and endUserEdit;
 * outside that pair it accepts text of any length.
 */
#include "ui/typing_limit.h"

#include <algorithm>

namespace quire {

std::optional<ClippedEdit> clipTyping(const QString& before, const QString& after, int limit)
{
    const qsizetype afterLength = after.size();
    if (afterLength <= limit) return ClippedEdit{after, static_cast<int>(afterLength)};
    // The edit replaced one stretch of `before`: what both share at the start and at the end stayed.
    const qsizetype shortest = std::min(before.size(), afterLength);
    qsizetype prefix = 0;
    while (prefix < shortest && before[prefix] == after[prefix]) ++prefix;
    // Stopping at shortest - prefix keeps a character from being counted on both sides: "11" to
    // "1111" gives prefix 2, suffix 0.
    qsizetype suffix = 0;
    while (suffix < shortest - prefix && before[before.size() - 1 - suffix] == after[afterLength - 1 - suffix])
        ++suffix;
    const qsizetype inserted = afterLength - prefix - suffix;
    if (inserted == 0) return ClippedEdit{after, static_cast<int>(prefix)};
    // "ab" to "a1234b" with limit 4 leaves 4 - 1 - 1 = 2, hence "a12b" with the cursor at 3.
    const qsizetype room = limit - prefix - suffix;
    if (room <= 0) return std::nullopt;
    return ClippedEdit{after.left(prefix + room) + after.right(suffix), static_cast<int>(prefix + room)};
}

TypingLimitValidator::TypingLimitValidator(QObject* parent) : QValidator(parent) {}

void TypingLimitValidator::beginUserEdit(const QString& before)
{
    editedText_ = before;
}

void TypingLimitValidator::endUserEdit()
{
    editedText_.reset();
}

QValidator::State TypingLimitValidator::validate(QString& text, int& cursor) const
{
    if (limit_ <= 0 || !editedText_ || text.size() <= limit_) return Acceptable;
    const std::optional<ClippedEdit> clipped = clipTyping(*editedText_, text, limit_);
    if (!clipped) return Invalid;
    // An over-long text left by a deletion comes back unchanged, and the cursor then stays where
    // it was.
    if (clipped->text != text) {
        text = clipped->text;
        cursor = clipped->cursor;
    }
    return Acceptable;
}

}  // namespace quire

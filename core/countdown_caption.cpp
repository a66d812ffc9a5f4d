/*
 * Lays a count's digits against the right end of a fixed buffer with the prefix just before them,
 * so that decrement can change digits in place and text can return a view.
 */
#include "core/countdown_caption.h"

#include <algorithm>
#include <charconv>

namespace quire {

CountdownCaption::CountdownCaption(std::int64_t count)
{
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    std::copy(digits, end, buffer_.end() - static_cast<std::ptrdiff_t>(length));
    // For 10 this is 23 - 2 - 4 = 17: the prefix takes 17 to 20, the digits 21 and 22.
    first_ = buffer_.size() - length - Prefix.size();
    placePrefix();
}

void CountdownCaption::dropLeadingZero()  // 10 -> 9: the prefix moves up over the zero
{
    ++first_;
    placePrefix();
}

void CountdownCaption::placePrefix()
{
    std::copy(Prefix.begin(), Prefix.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(first_));
}

}  // namespace quire

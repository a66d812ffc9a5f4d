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
    first_ = buffer_.size() - length - Prefix.size();
    placePrefix();
}

void CountdownCaption::decrement()
{
    std::size_t at = buffer_.size() - 1;
    while (buffer_[at] == '0') buffer_[at--] = '9';
    --buffer_[at];
    const std::size_t digitsStart = first_ + Prefix.size();
    if (at == digitsStart && buffer_[at] == '0' && at + 1 < buffer_.size()) {  // 10 -> 9: one digit fewer
        ++first_;
        placePrefix();
    }
}

void CountdownCaption::placePrefix()
{
    std::copy(Prefix.begin(), Prefix.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(first_));
}

}  // namespace quire

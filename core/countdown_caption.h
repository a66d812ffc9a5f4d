#pragma once
// The window caption of a run, "0 - " and the paragraphs still to go. It counts down in
// place, digit by digit, because a book of a million empty lines makes a million passes
// and writing the number afresh each time would cost more than the rest of the pass.
#include <array>
#include <cstdint>
#include <string_view>

namespace quire {

class CountdownCaption {
public:
    /// Starts the caption at this count (not negative).
    explicit CountdownCaption(std::int64_t count);
    /// Counts one down; the count must be above 0.
    void decrement()
    {
        std::size_t at = buffer_.size() - 1;
        while (buffer_[at] == '0') buffer_[at--] = '9';
        --buffer_[at];
        if (at == first_ + Prefix.size() && buffer_[at] == '0' && at + 1 < buffer_.size()) dropLeadingZero();
    }
    /// "0 - " followed by the count in decimal.
    std::string_view text() const { return {buffer_.data() + first_, buffer_.size() - first_}; }

private:
    static constexpr std::string_view Prefix = "0 - ";
    std::array<char, 4 + 19> buffer_{};  ///< the prefix right before the digits, right-aligned
    std::size_t first_ = 0;              ///< where the prefix begins
    void placePrefix();
    void dropLeadingZero();
};

}  // namespace quire

// The run's caption counts down in place; every value must read as the number written afresh.
#include "core/countdown_caption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace quire {
namespace {

class CountdownFrom : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(CountdownFrom, ReadsEveryValueDownToZero)
{
    CountdownCaption caption(GetParam());
    EXPECT_EQ(caption.text(), "0 - " + std::to_string(GetParam()));
    for (std::int64_t left = GetParam() - 1; left >= 0; --left) {
        caption.decrement();
        ASSERT_EQ(caption.text(), "0 - " + std::to_string(left));
    }
}

// Each place where the number loses a digit, and counts whose digits all roll over.
INSTANTIATE_TEST_SUITE_P(Starts, CountdownFrom, ::testing::Values(0, 1, 9, 10, 11, 100, 1000, 1001, 20000, 100000));

TEST(CountdownCaptionTest, HoldsTheLargestCount)
{
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    CountdownCaption caption(largest);
    EXPECT_EQ(caption.text(), "0 - " + std::to_string(largest));
    caption.decrement();
    EXPECT_EQ(caption.text(), "0 - " + std::to_string(largest - 1));
}

}  // namespace
}  // namespace quire

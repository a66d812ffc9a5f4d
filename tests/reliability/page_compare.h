#pragma once
// Comparing pages that may run to hundreds of megabytes: a mismatch reports where the two
// first differ and a short excerpt of each, never the whole text.
#include <gtest/gtest.h>

#include <string_view>

namespace quire::reliability {

/// Success when the bytes are the same; otherwise the first differing offset and both excerpts.
testing::AssertionResult sameBytes(std::string_view actual, std::string_view expected);

}  // namespace quire::reliability

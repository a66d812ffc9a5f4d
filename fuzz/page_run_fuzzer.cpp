// Fuzzes the conversion run end to end: random fields and a random source go through GO,
// with the overwrite answer, a Stop at some pass and a short disk drawn from the input too,
// and every outcome is held against the independent model of the page (see page_run_check.h).
#include "fuzz/page_run_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto what = quire::fuzz::pageRunDisagreement({reinterpret_cast<const char*>(data), size});
    if (!what) return 0;
    // An abort makes libFuzzer keep the input as a crash and end the run with a failure.
    std::fprintf(stderr, "the run disagrees with the model: %.*s\n", static_cast<int>(what->size()), what->data());
    std::abort();
}

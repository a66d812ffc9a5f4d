#pragma once
// The fuzzer's check of one conversion run, apart from libFuzzer, so that the ordinary
// test suite replays every kept input through the very same check.
//
// Input layout: flags (bit 0: a page exists already, bit 1: the answer to replacing it is
// Yes, bit 2: the disk is short, bit 3: the book is taken as plain text, bit 4: the source's
// encoding is named), the pass at which Stop is pressed (0: never), the disk's room in units
// of 16 bytes, with bit 4 a byte that picks the encoding among those the window lists, then
// the page fields each as a length byte and that many bytes,
// in the order of the page field table (author, title, face, the three sizes, the two
// colours, background picture, indent), and the rest of the input is the source file.
#include <optional>
#include <string_view>

namespace quire::fuzz {

/// Runs GO on what the input describes and holds every outcome against the model of the
/// page; gives the first thing the run got wrong, or nothing when it agrees throughout.
std::optional<std::string_view> pageRunDisagreement(std::string_view input);

}  // namespace quire::fuzz

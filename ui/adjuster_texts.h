#pragma once
// Texts that the field adjusters write and the window's design starts with.
namespace quire::adjuster_text {

/// Label1 while Text1 holds an indent; a label shows "&&" as one "&".
inline constexpr const char* IndentPresent = "неразрывные пробелы в начале абзаца - &&nbsp;";
/// Label1 while Text1 is empty.
inline constexpr const char* IndentMissing = "пробелы в начале абзаца отсутствуют!";
/// One step of the indent.
inline constexpr const char* IndentStep = "&nbsp;";

}  // namespace quire::adjuster_text

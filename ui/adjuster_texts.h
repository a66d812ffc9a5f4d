#pragma once
// Texts that the field adjusters write and the window's design starts with.
namespace quire::adjuster_text {

/// Label1 while Text1 holds an indent; a label shows "&&" as one "&".
inline constexpr const char* IndentPresent = "неразрывные пробелы в начале абзаца - &&nbsp;";
/// Label1 while Text1 is empty.
inline constexpr const char* IndentMissing = "пробелы в начале абзаца отсутствуют!";
/// One step of the indent.
inline constexpr const char* IndentStep = "&nbsp;";

// What each stepper's next click gives, for a screen reader (its accessible description).
/// A size stepper below the largest size; %1 is the size it gives.
inline constexpr const char* SizeStepGives = "Следующий щелчок: размер %1";
/// A size stepper at the largest size.
inline constexpr const char* SizeStepBackToOne = "Следующий щелчок: размер 1, после 7 снова 1";
/// A size stepper whose field holds no number.
inline constexpr const char* SizeStepRefused = "В поле не число: щелчок его не изменит";
inline constexpr const char* IndentStepAdds = "Следующий щелчок добавит ещё один пробел";
inline constexpr const char* IndentStepEmpties = "Следующий щелчок очистит отступ";
inline constexpr const char* PictureStepRemoves = "Следующий щелчок уберёт картинку фона";
inline constexpr const char* PictureStepRestores = "Следующий щелчок вернёт картинку фона bgr.jpg";

}  // namespace quire::adjuster_text

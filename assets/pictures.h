#pragma once
// Where the window's pictures live among the program's resources.
namespace quire::pictures {

/// The window background, a light plaster wall, 528 x 350.
inline constexpr const char* Background = ":/pictures/background.jpg";
/// The window icon, 32 x 32, black and white.
inline constexpr const char* Icon = ":/pictures/icon.ico";
/// The help picture, 32 x 32.
inline constexpr const char* Help = ":/pictures/help.ico";
/// The maker's logo, 28 x 26.
inline constexpr const char* Logo = ":/pictures/logo.gif";
/// The link pointer, a Windows cursor file: load it with loadCursorFile (cursor_file.h).
inline constexpr const char* LinkPointer = ":/pictures/link.cur";

}  // namespace quire::pictures

#pragma once
// The maker's fixed texts, kept in one place: the window shows them and the page carries them.
// All hold only characters that windows-1251 can hold.
namespace quire::settings {

/// The maker's home page, opened by the logo and the link label and written into every page.
inline constexpr const char* HomePageAddress = "https://quire-press.example";
/// The page's credit line, in the comment at the foot of every page.
inline constexpr const char* CreditLine = "Quire Press - books as web pages";
/// The window's credit label: the year and the maker.
inline constexpr const char* CreditLabel = "© 2026 Quire Press";

}  // namespace quire::settings

#pragma once
// The maker's texts, kept in one place: the window shows them and the page carries them. The
// home page and the credit line are build settings (core/CMakeLists.txt), printable ASCII.
#if !defined(QUIRE_HOME_PAGE) || !defined(QUIRE_CREDIT_LINE)
#error "QUIRE_HOME_PAGE and QUIRE_CREDIT_LINE come from the build: link quire_core"
#endif

namespace quire::settings {

/// The maker's home page, opened by the logo and the link label and written into every page.
inline constexpr const char* HomePageAddress = QUIRE_HOME_PAGE;
/// The page's credit line, in the comment at the foot of every page.
inline constexpr const char* CreditLine = QUIRE_CREDIT_LINE;
/// The window's credit label: the year and the maker.
inline constexpr const char* CreditLabel = "© 2026 Quire Press";

}  // namespace quire::settings

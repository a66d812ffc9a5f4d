#pragma once
// A child program's locale as the test names it, whatever the runner's own environment says:
// the program reads its messages' language from LC_ALL, LC_MESSAGES and LANG and its code set
// from LC_ALL, LC_CTYPE and LANG, so a runner's LC_CTYPE or LC_MESSAGES left in place would
// change its words.
#include <map>
#include <string>

namespace quire::test_support {

/// LANG set to the locale and every variable that would override it removed (empty values).
inline std::map<std::string, std::string> inLocale(const std::string& locale)
{
    return {{"LANG", locale}, {"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LC_MESSAGES", ""}};
}

}  // namespace quire::test_support

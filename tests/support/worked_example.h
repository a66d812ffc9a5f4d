#pragma once
// The worked example of the page format: the source "One." CR LF CR LF "Two." with the
// window's design values gives these lines, each ended by CR LF in the page file.
#include "core/settings.h"

#include <string>
#include <vector>

namespace quire::test_support {

inline constexpr const char* WorkedExampleSource = "One.\r\n\r\nTwo.";

/// The page's lines in UTF-8, without their line ends.
inline std::vector<std::string> workedExampleLines()
{
    return {
        "<html>",
        "<head>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">",
        "<title>Заголовок</title>",
        "</head>",
        "<body leftmargin='64' topmargin='32' text='#000000' background='bgr.jpg'>",
        "<font size='4' face='Verdana' color='#000000'>Автор</font>",
        "<br><font size='5' face='Verdana' color='#000000'><b>Заголовок</b></font>",
        "<br><p align='justify'><font size='3' face='Verdana'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;One.",
        "<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Two.</font></p>",
        "<hr color='#000000'>",
        "<!--This file created by 'QUIRE-PRESS'",
        settings::CreditLine,
        std::string(settings::HomePageAddress) + "-->",
        "</body>",
        "</html>",
    };
}

}  // namespace quire::test_support

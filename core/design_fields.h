#pragma once
// The page fields as the window's design starts them: the window's design table loads them,
// and what converts without a window (the command line, the tests' runs) starts from them.
#include "core/page_format.h"

namespace quire {

/// The background picture's name when the window first shows, and when its toggle turns it
/// back on.
inline constexpr const char* DesignPictureName = "bgr.jpg";

/// The texts of the page fields when the window first shows.
inline FieldTexts designFieldTexts()
{
    return FieldTexts{
        .author = "Автор",
        .title = "Заголовок",
        .face = "Verdana",
        .authorSize = "4",
        .titleSize = "5",
        .bodySize = "3",
        .headingColour = "#000000",
        .textColour = "#000000",
        .indent = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;",
    };
}

}  // namespace quire

#pragma once
// The page fields as the window's design starts them, for what converts without a window of
// its own to read them from: the command line, and the runs of the tests.
#include "core/page_format.h"

namespace quire {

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

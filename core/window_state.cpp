/*
 * Sets the idle state and frees a run's texts.
 */
#include "core/window_state.h"

#include "core/page_format.h"

namespace quire {

void WindowState::start(std::string_view pictureName)
{
    LinesLeft = 1;
    Stopped = true;
    BackgroundAttr = backgroundAttribute(pictureName);
}

void WindowState::releaseRunTexts()
{
    // clear() alone may keep the capacity, so shrink_to_fit() follows it.
    SourceText.clear();
    SourceText.shrink_to_fit();
    PageHtml.clear();
    PageHtml.shrink_to_fit();
}

}  // namespace quire

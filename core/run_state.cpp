/*
 * Drops a run's texts, shrinking each string because clear keeps its capacity.
 */
#include "core/run_state.h"

namespace quire {

void RunState::releaseRunTexts()
{
    SourceText.clear();
    SourceText.shrink_to_fit();
    PageHtml.clear();
    PageHtml.shrink_to_fit();
}

}  // namespace quire

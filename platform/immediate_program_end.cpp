/*
 * Flushes stdio first, since _Exit skips that, then leaves with success.
 */
#include "platform/immediate_program_end.h"

#include <cstdio>
#include <cstdlib>

namespace quire {

void ImmediateProgramEnd::end()
{
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace quire

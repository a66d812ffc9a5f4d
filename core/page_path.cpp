#include "core/page_path.h"

#include "platform/counted_text.h"

namespace quire {

std::string pagePathBeside(std::string_view sourcePath)
{
    constexpr std::size_t DroppedCharacters = 4;
    // Counted in characters: a byte count would cut a Cyrillic letter in half.
    return std::string(withoutLastCharacters(sourcePath, DroppedCharacters)) + ".html";
}

}  // namespace quire

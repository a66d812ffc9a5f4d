#pragma once
// How both doors tell what a source was read as: the window's tooltip and --verbose's line
// say it in the same words, "Кодировка: KOI8-R (определена)".
#include "doors/door_texts.h"
#include "platform/source_decoding.h"

#include <string>

namespace quire {

/// "Кодировка: KOI8-R (определена)", "Encoding: KOI8-R (detected)" and their kin.
std::string readingText(Language language, const SourceReading& reading);

}  // namespace quire

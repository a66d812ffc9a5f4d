/*
 * Builds one line from a label and an origin word in the chosen language, with the encoding's name
 * untranslated between them.
 */
#include "doors/reading_texts.h"

namespace quire {

std::string readingText(Language language, const SourceReading& reading)
{
    const bool russian = language == Language::Russian;
    const char* how = nullptr;
    // There is no default, so a new EncodingOrigin needs its own case.
    switch (reading.origin) {
    case EncodingOrigin::Detected: how = russian ? "определена" : "detected"; break;
    case EncodingOrigin::Assumed: how = russian ? "по умолчанию" : "assumed"; break;
    case EncodingOrigin::Chosen: how = russian ? "выбрана" : "chosen"; break;
    }
    return std::string(russian ? "Кодировка: " : "Encoding: ") + reading.encoding + " (" + how + ")";
}

}  // namespace quire

#pragma once
// What one conversion run is asked to do: which source in which encoding, which page, and
// the page's fields, as its front end holds them (UTF-8).
#include "core/page_format.h"
#include "platform/source_decoding.h"

#include <string>

namespace quire {

struct RunRequest {
    std::string sourcePath;      ///< Text2
    std::string pagePath;        ///< Text3
    FieldTexts fields;           ///< the page fields' texts
    std::string backgroundAttr;  ///< BackgroundAttr, as built from Text11
    std::string sourceEncoding{AutomaticEncoding};  ///< the encoding to read the source in; "auto" lets it tell
    bool plainText = false;  ///< the book's lines as plain text ("&", "<", ">" shown), not as markup
};

}  // namespace quire

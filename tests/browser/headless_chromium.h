#pragma once
// Debian's Chromium, headless, opening one local page at a time in a fresh profile: what
// it made of the page (the DOM after loading, as HTML) and what it showed (a screenshot).
#include <QImage>
#include <QSize>

#include <filesystem>
#include <string>

namespace quire::browser {

struct Visit {
    bool opened = false;  ///< Chromium ran to its end and gave both
    std::string dom;      ///< the document after loading, serialised as HTML (UTF-8)
    QImage screenshot;    ///< the window's content, one pixel for each CSS pixel
    std::string errors;   ///< what Chromium said, when it did not open the page
};

/// Opens the page in a window of that size. Local files may read other local files, so a
/// page there can look into the frames it holds.
Visit visit(const std::filesystem::path& page, QSize window);

}  // namespace quire::browser

#pragma once
// Draws a ring in the palette's highlight colour inside whichever watched control has the
// keyboard focus, over what the control drew itself. The style's own frame is a faint
// pixel, appears only once Tab has been pressed, and finds no room on the window's
// nine-pixel buttons, so a keyboard user could not tell where the focus was.
#include <QObject>

namespace quire {

class FocusRing : public QObject {
public:
    using QObject::QObject;
    /// The ring's width in pixels: visible at a glance, and leaves a nine-pixel button a face.
    static constexpr int Width = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quire

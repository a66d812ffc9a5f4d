/*
 * Sets up a picture label that a click never focuses.
 */
#include "ui/image.h"

namespace quire {

Image::Image(QWidget* parent) : ClickableLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace quire

#pragma once
// A picture on the window: its pixmap shown unscaled from the top-left corner, clickable,
// never a tab stop.
#include "ui/clickable_label.h"

namespace quire {

class Image : public ClickableLabel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
};

}  // namespace quire

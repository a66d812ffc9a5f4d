#pragma once
// ChooseColorA on Qt's colour dialog.
#include "platform/color_dialog.h"

namespace quire {

class QtColorDialog : public ColorDialog {
public:
    std::int32_t ChooseColorA(CHOOSECOLOR& record) override;
};

}  // namespace quire

#pragma once
// ChooseColorA on Qt's colour dialog.
#include "platform/colour_dialog.h"

namespace quire {

class QtColourDialog : public ColourDialog {
public:
    std::int32_t ChooseColorA(CHOOSECOLOR& record) override;
};

}  // namespace quire

#include "platform/qt/qt_color_dialog.h"

namespace quire {

std::int32_t QtColorDialog::ChooseColorA(CHOOSECOLOR&)
{
    return 0;  // the dialog itself comes with the colour chooser
}

}  // namespace quire

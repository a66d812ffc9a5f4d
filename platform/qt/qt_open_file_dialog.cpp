#include "platform/qt/qt_open_file_dialog.h"

namespace quire {

std::int32_t QtOpenFileDialog::GetOpenFileNameA(OPENFILENAME&)
{
    return 0;  // the dialog itself comes with the source file browser
}

}  // namespace quire

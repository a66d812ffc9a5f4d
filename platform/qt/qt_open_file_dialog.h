#pragma once
// GetOpenFileNameA on Qt's own file dialog, modal over the window in hwndOwner (its QWidget*).
#include "platform/open_file_dialog.h"

namespace quire {

class QtOpenFileDialog : public OpenFileDialog {
public:
    std::int32_t GetOpenFileNameA(OPENFILENAME& record) override;
};

}  // namespace quire

#pragma once
// GetOpenFileNameA on Qt's file dialog.
#include "platform/open_file_dialog.h"

namespace quire {

class QtOpenFileDialog : public OpenFileDialog {
public:
    std::int32_t GetOpenFileNameA(OPENFILENAME& record) override;
};

}  // namespace quire

#pragma once
// GetOpenFileNameA on Qt's own file dialog, modal over the window in hwndOwner (its QWidget*).
// Like a desktop's file dialog it remembers the folder of the last chosen file, across runs
// of the program, and opens there: else in lpstrInitialDir, else in the documents folder.
#include "platform/open_file_dialog.h"

#include <QString>

namespace quire {

class QtOpenFileDialog : public OpenFileDialog {
public:
    /// Keeps the last folder in the user's settings of the program (~/.config/quire-press/).
    QtOpenFileDialog();
    /// Keeps the last folder in the given settings file instead.
    explicit QtOpenFileDialog(QString settingsFile);
    std::int32_t GetOpenFileNameA(OPENFILENAME& record) override;

private:
    QString settingsFile_;
};

}  // namespace quire

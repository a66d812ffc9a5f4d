#pragma once
// The owner of system dialogs and shell calls. Opaque here; the Qt layer knows it as the
// main window's QWidget.
namespace quire {

using HWND = void*;

}  // namespace quire

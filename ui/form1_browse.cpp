// The source file browser: Browse picks the source in the open-file dialog.
#include "ui/form1.h"

namespace quire {

void Form1::Command2_Click() {}

void Form1::BrowseSource() {}

}  // namespace quire

#pragma once
// The program-wide records that go with the system calls.
#include "platform/open_file_dialog.h"

namespace quire::Module1 {

/// The source file browser's dialog record: zero-filled at start and never cleared, so what
/// one opening writes back goes into the next.
extern OPENFILENAME SourceDialog;

}  // namespace quire::Module1

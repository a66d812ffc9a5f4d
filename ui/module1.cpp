#include "ui/module1.h"

namespace quire::Module1 {

OPENFILENAME SourceDialog;

}  // namespace quire::Module1

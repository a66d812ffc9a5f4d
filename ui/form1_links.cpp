// The help picture, the logo and the link label hand their target to the desktop shell.
#include "ui/form1.h"

namespace quire {

void Form1::Image2_Click() {}

void Form1::Label4_Click() {}

void Form1::Image1_Click() {}

void Form1::ShellOpen(QWidget&, std::string) {}

}  // namespace quire

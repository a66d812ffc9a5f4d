// The field adjusters: the size and indent steppers, the background toggle, and the change
// handlers that keep the indent indicator and BackgroundAttr in step with their fields.
#include "ui/form1.h"

namespace quire {

void Form1::Command7_Click() {}

void Form1::Command8_Click() {}

void Form1::Command9_Click() {}

void Form1::Command6_Click() {}

void Form1::Text1_Change() {}

void Form1::Command10_Click() {}

void Form1::Text11_Change() {}

void Form1::Combo1_Click() {}

}  // namespace quire

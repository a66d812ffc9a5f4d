// The colour chooser: the two colour buttons pick a colour in the system dialog for their field.
#include "ui/form1.h"

namespace quire {

void Form1::Command4_Click() {}

void Form1::Command5_Click() {}

void Form1::PickColor(TextBox&) {}

void Form1::ColorSplit(const std::int32_t&, std::int16_t&, std::int16_t&, std::int16_t&) {}

}  // namespace quire

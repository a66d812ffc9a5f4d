#pragma once
// What screen readers call each control of Form1 and the tooltips of those whose purpose is
// not written beside them (the small buttons, the page path, the colour and picture fields).
// Controls with a caption of their own are named by it.
namespace quire {

class Form1;

/// Gives the window's controls their accessible names and tooltips.
void applyControlHints(Form1& form);

}  // namespace quire

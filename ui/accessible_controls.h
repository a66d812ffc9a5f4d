#pragma once
// What a screen reader is told of the window's own kinds of control, where Qt's defaults on
// Linux mislead it: the window is a frame (a plain widget would be a filler), a label that
// acts as a link is a link it can press (and still takes no focus), so are the help picture
// and the logo, and the font list is named by what it is for, where Qt names an editable
// list on Linux by its value.
namespace quire {

/// Installs the accessible interfaces of Form1, Label, Image and ComboBox; once is enough, a second
/// call does nothing.
void installAccessibleControls();

}  // namespace quire

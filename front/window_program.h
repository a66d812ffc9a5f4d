#pragma once
// `quire-press` itself links no window toolkit, so that a conversion from a script starts in
// a few milliseconds instead of waiting for Qt's libraries to load. The window is a program
// of its own, quire-press-window, beside it; for anything but a conversion this program
// becomes that one: the same process, the same arguments, argv[0] included, so the window
// keeps its name, its settings file and its menu entry's window class.
namespace quire::front {

/// Replaces this process with the window program; returns only when it cannot be started,
/// having said why on standard error, with the status a shell gives then (127, 126).
int becomeWindowProgram(char** argv);

}  // namespace quire::front

#pragma once
// Form1's design as one table, a row a control: its member, design text, place, font, tab
// stop, the page field it holds, what a run does to it, its handler, and its accessible name
// and tooltip. Loading the design, placing, the tab order, the wiring, the busy state and
// the page fields' texts are loops over the rows. The rows stand in the order of the
// controls' names, which is the order in which LockControls and UnlockControls go through
// them; the tab order is a column of its own.
#include <QCursor>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "core/page_format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

class QPushButton;
class QWidget;

namespace quire {

class ComboBox;
class Form1;
class Image;
class Label;
class TextBox;

/// The control's member of Form1; its type is the control's kind.
using ControlMember = std::variant<QPushButton* const Form1::*, TextBox* const Form1::*, ComboBox* const Form1::*,
                                   Label* const Form1::*, Image* const Form1::*>;

/// A rectangle in twips from the client area's top-left corner. A label sizes itself to its
/// caption, so only its corner places it; the size is the design caption's.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// A control's font: the window's own, or one of the design's.
enum class DesignFont {
    Window,   ///< regular "MS Sans Serif" 8.25, inherited from the window
    Bold,     ///< bold "MS Sans Serif" 8.25
    Link,     ///< bold, underlined "Verdana" 8.25
    Product,  ///< bold "Verdana" 14.25
    Credit,   ///< bold "Verdana" 8.25
};

/// What a run does to a control.
enum class DuringRun {
    Free,    ///< nothing: it stays live
    Locked,  ///< LockControls disables it and UnlockControls enables it again
    Stop,    ///< disabled but while a run goes: UnlockControls disables it
};

inline constexpr int NoTabStop = -1;

struct ControlRow {
    const char* name = nullptr;  ///< the design name, for messages
    ControlMember member{};
    QString text{};         ///< the caption, the design text, or the font list's shown entry
    QStringList entries{};  ///< the font list's entries
    Twips twips{};
    DesignFont font = DesignFont::Window;
    std::optional<std::uint32_t> textColour{};  ///< 0x00BBGGRR, where not the toolkit's default
    int tab = NoTabStop;                      ///< the place in the keyboard order, 0 first
    /// The page field the control holds, which gives its design text and its typing limit.
    std::string FieldTexts::*field = nullptr;
    bool drawnOver = false;                   ///< a small button drawn over the corner of its field
    DuringRun run = DuringRun::Free;
    QPixmap (*picture)() = nullptr;
    QCursor (*pointer)() = nullptr;
    void (Form1::*handler)() = nullptr;  ///< runs on the kind's event: a click, or a text box's change
    bool link = false;                   ///< a label that opens something: a link to a screen reader
    /// What a screen reader calls it where no caption names it; a label is named by its caption
    /// and by this only while the caption is empty.
    QString accessibleName{};
    QString toolTip{};  ///< its purpose, in Russian, where nothing beside it says so

    /// The control in the window.
    QWidget* in(const Form1& form) const;
};

}  // namespace quire

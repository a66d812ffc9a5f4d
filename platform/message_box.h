#pragma once
// Modal message box: the window's only way to tell the user something or ask Yes/No.
#include <string>

namespace quire {

/// What breaks a message's text into lines, as the run's texts are written: CR LF.
inline constexpr std::string_view MessageLineBreak = "\r\n";

namespace message_style {
inline constexpr int WarningOk = 48;
inline constexpr int WarningYesNo = 52;
}  // namespace message_style

namespace button_code {
inline constexpr int Ok = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace button_code

class MessageBox {
public:
    virtual ~MessageBox() = default;
    /// Shows the prompt modally with the style's icon and buttons; returns the button code pressed.
    virtual int show(const std::string& prompt, int style, const std::string& title) = 0;
};

}  // namespace quire

// The help picture, the logo and the link label hand their target to the desktop shell.
#include "core/settings.h"
#include "ui/form1.h"
#include "ui/help_document.h"

namespace quire {

void Form1::Image2_Click()
{
    ShellOpen(*this, helpDocument(toolkit_.shell, toolkit_.programFolder.path()));
}

void Form1::Label4_Click()
{
    ShellOpen(*this, settings::HomePageAddress);
}

// The logo is the link label's picture: the same target, the same call.
void Form1::Image1_Click()
{
    Label4_Click();
}

void Form1::ShellOpen(QWidget& owner, std::string target)
{
    const HWND handle = static_cast<QWidget*>(&owner);
    // The texts are already the shell's 8-bit form: UTF-8, as paths are on this system. The
    // result goes unread: a help or a page that does not open leaves the window as it was.
    toolkit_.shell.ShellExecuteA(handle, "open", target, "", "", SW_SHOWMAXIMIZED);
}

}  // namespace quire

// The help picture, the logo and the link label hand their target to the desktop shell, and
// so does "Готово..." once a run has written its page.
#include "core/settings.h"
#include "platform/qt/utf8_text.h"
#include "ui/form1.h"
#include "ui/help_document.h"
#include "ui/pictures.h"

#include <filesystem>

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

void Form1::Label3_Click()
{
    if (!writtenPage_.empty()) ShellOpen(*this, writtenPage_);
}

void Form1::pageWritten(const std::string& path)
{
    // The caption stays the run's own; the label only comes to lead to the page. A relative
    // path was written from the program's working folder, which may change before the click.
    std::error_code unknown;
    const std::filesystem::path absolute = std::filesystem::absolute(path, unknown);
    writtenPage_ = unknown ? path : absolute.string();
    Label3->setLink(true);
    Label3->setCursor(pictures::linkCursor());
    // Stray bytes in a UTF-8 book were a typing slip or a pasted line: a user may want to look.
    const std::string stray = strayBytes_ == 0 ? "" : "\n" + std::string(run_text::StrayBytes) + std::to_string(strayBytes_);
    Label3->setToolTip(fromUtf8(writtenPage_ + stray));
}

void Form1::sourceRead(const SourceReading& reading)
{
    encodingMenu_->showReading(reading);
    strayBytes_ = reading.strayBytes;
}

void Form1::statusAsPlainCaption()
{
    writtenPage_.clear();
    Label3->setLink(false);
    Label3->unsetCursor();
    Label3->setToolTip(QString());
}

void Form1::ShellOpen(QWidget& owner, std::string target)
{
    const HWND handle = static_cast<QWidget*>(&owner);
    // The texts are already the shell's 8-bit form: UTF-8, as paths are on this system. The
    // result goes unread: a help or a page that does not open leaves the window as it was.
    toolkit_.shell.ShellExecuteA(handle, "open", target, "", "", SW_SHOWMAXIMIZED);
}

}  // namespace quire

// The help picture, the logo and the link label hand their target to the desktop shell, and
// so does "Готово..." once a run has written its page; its tooltip names the page and says
// when a browser would hide some of the book's text.
#include "core/settings.h"
#include "platform/qt/utf8_text.h"
#include "ui/form1.h"
#include "ui/help_document.h"
#include "ui/pictures.h"
#include "ui/source_encoding_menu.h"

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

void Form1::pageWritten(const RunOutcome& outcome)
{
    // The caption stays the run's own; the label only comes to lead to the page. A relative
    // path was written from the program's working folder, which may change before the click.
    const std::string& path = outcome.pagePath;
    std::error_code unknown;
    const std::filesystem::path absolute = std::filesystem::absolute(path, unknown);
    writtenPage_ = unknown ? path : absolute.string();
    Label3->setLink(true);
    Label3->setCursor(pictures::linkCursor());
    // Tab reaches the link, and Return or Space opens the page, as the key does from anywhere.
    Label3->setFocusPolicy(Qt::TabFocus);
    const QString key = OpenPageKey.toString(QKeySequence::NativeText);
    std::string toolTip = writtenPage_;
    // Stray bytes in a UTF-8 book were a typing slip or a pasted line: a user may want to look.
    if (outcome.reading && outcome.reading->strayBytes != 0)
        toolTip += "\n" + std::string(run_text::StrayBytes) + std::to_string(outcome.reading->strayBytes);
    if (outcome.hiddenTextLine)
        toolTip += "\n" + run_text::hiddenTextAt(*outcome.hiddenTextLine) + "\n(показать весь текст: «" +
                   encoding_text::PlainText + "» в меню исходного файла)";
    Label3->setToolTip(fromUtf8(toolTip) + u'\n' + key + QString::fromUtf8(" — открыть страницу"));
    Label3->setAccessibleDescription(QString::fromUtf8("Открыть страницу: ") + key);
}

void Form1::statusAsPlainCaption()
{
    writtenPage_.clear();
    Label3->setLink(false);
    Label3->unsetCursor();
    Label3->setToolTip(QString());
    Label3->setAccessibleDescription(QString());
    Label3->setFocusPolicy(Qt::NoFocus);
}

void Form1::ShellOpen(QWidget& owner, std::string target)
{
    const HWND handle = static_cast<QWidget*>(&owner);
    // The texts are already the shell's 8-bit form: UTF-8, as paths are on this system. The
    // result goes unread: a help or a page that does not open leaves the window as it was.
    toolkit_.shell.ShellExecuteA(handle, "open", target, "", "", SW_SHOWMAXIMIZED);
}

}  // namespace quire

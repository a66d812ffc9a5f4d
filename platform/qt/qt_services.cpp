#include "platform/qt/qt_services.h"

#include "platform/path_parts.h"
#include "platform/posix/writable_folder.h"
#include "platform/qt/documents_folder.h"
#include "platform/qt/utf8_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>

#include <unistd.h>

#include <climits>
#include <utility>

namespace quire {

int QtMessageBox::show(const std::string& prompt, int style, const std::string& title)
{
    // The run's texts break lines with CR LF; a Qt label wants LF alone.
    const QString text = fromUtf8(prompt).replace(fromUtf8(std::string(MessageLineBreak)), QStringLiteral("\n"));
    const bool question = style == message_style::WarningYesNo;
    QMessageBox box(QMessageBox::Warning, fromUtf8(title), text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner_);
    box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Yes: return button_code::Yes;
    case QMessageBox::No: return button_code::No;
    default: return question ? button_code::No : button_code::Ok;
    }
}

void QtBeeper::beep()
{
    QApplication::beep();
}

std::string QtProgramFolder::path() const
{
    // The kernel's record of the program's file, as bytes: Qt decodes a folder name that is
    // no UTF-8 into replacement characters, which name no folder.
    char whole[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", whole, sizeof whole);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof whole)
        return folderOf(std::string(whole, static_cast<std::size_t>(length)));
    return QCoreApplication::applicationDirPath().toStdString();  // no /proc
}

bool QtProgramFolder::writable() const
{
    return userMayCreateFilesIn(path());
}

std::string QtProgramFolder::documents() const
{
    return documentsFolder();
}

QtNumberServices::QtNumberServices(QLocale locale) : locale_(std::move(locale))
{
    // A number turned into text is the plain figure, as a size field shows it: "1234", not "1 234".
    locale_.setNumberOptions(locale_.numberOptions() | QLocale::OmitGroupSeparator);
}

bool QtNumberServices::isNumeric(const std::string& text) const
{
    bool ok = false;
    locale_.toDouble(fromUtf8(text), &ok);
    return ok;
}

double QtNumberServices::toDouble(const std::string& text) const
{
    // Text that is not a number gives 0 without a sign of failure; a caller that must tell it from
    // "0" asks isNumeric first.
    return locale_.toDouble(fromUtf8(text));
}

std::string QtNumberServices::toText(double value) const
{
    // Fifteen significant digits drop binary rounding noise; from 1e15 upwards the 'g' format
    // switches to an exponent.
    return locale_.toString(value, 'g', 15).toStdString();
}

}  // namespace quire

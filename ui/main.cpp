// Quire Press: one window that turns a text file into a page of a book.
#include "platform/qt/qt_toolkit.h"
#include "ui/form1.h"
#include "ui/qt_translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The desktop matches the window to its menu entry, quire-press.desktop, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quire-press"));

    quire::installQtTranslations(QLocale::system());

    quire::QtToolkit services;
    const quire::Toolkit toolkit = services.toolkit();
    quire::Form1 window(toolkit);
    services.messageBox.setOwner(&window);
    window.showCentred();
    return QApplication::exec();
}

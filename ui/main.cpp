// Quire Press: one window that turns a text file into a page of a book.
#include "platform/qt/qt_toolkit.h"
#include "ui/form1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    // Qt's own texts (the message boxes' buttons among them) in the user's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    quire::QtToolkit services;
    const quire::Toolkit toolkit = services.toolkit();
    quire::Form1 window(toolkit);
    services.messageBox.setOwner(&window);
    window.showCentred();
    return QApplication::exec();
}

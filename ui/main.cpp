// Quire Press's window, which `quire-press` becomes for anything but a conversion.
#include "platform/posix/file_size_signal.h"
#include "platform/posix/runtime_folder.h"
#include "platform/qt/qt_toolkit.h"
#include "ui/form1.h"
#include "ui/no_display_exit.h"
#include "ui/qt_translations.h"
#include "ui/window_arguments.h"

#include <QApplication>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    quire::ignoreFileSizeSignal();  // a write past the size limit fails instead of ending the program
    const auto given = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    const quire::WindowArguments arguments = quire::readWindowArguments(given);
    if (const auto status = quire::answerWithoutWindow(arguments, std::cout, std::cerr)) return *status;

    // Every argument is the program's own: Qt takes its options from the environment alone.
    int qtArgumentCount = argc > 0 ? 1 : 0;
    quire::provideRuntimeFolder();  // started as root through su or sudo, Qt would warn on every start
    std::optional<QApplication> application;
    {
        const quire::NoDisplayExit watch;
        application.emplace(qtArgumentCount, argv);
    }
    // The desktop matches the window to its menu entry, quire-press.desktop, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quire-press"));

    quire::installQtTranslations(QLocale::system());

    quire::QtToolkit services;
    const quire::Toolkit toolkit = services.toolkit();
    quire::Form1 window(toolkit);
    services.messageBox.setOwner(&window);
    if (arguments.sourceFile) window.openSourceFile(*arguments.sourceFile);
    window.showCentred();
    return QApplication::exec();
}

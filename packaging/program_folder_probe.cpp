// Prints the program's folder as the window finds it, so that a test can start it the ways
// a desktop starts Quire Press: through the launcher link, and by name on the PATH.
#include "platform/qt/qt_services.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    std::puts(quire::QtProgramFolder().path().c_str());
}

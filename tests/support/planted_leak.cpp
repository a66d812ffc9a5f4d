// Reads the window's pictures through Qt's image plugins, as the window does, then drops a
// block of 4,242 bytes. LeakSanitizer's report of that block at exit shows that the suite's
// sanitizer options leave leak checking on and that its check gets through a process with
// the plugins loaded (its tracer once crashed there on their thread-local storage).
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {
// The block's only pointer, so that nothing on the stack keeps it reachable.
char* volatile planted = nullptr;
}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    for (const char* picture : {"logo.gif", "help.ico", "background.jpg"}) {
        if (QImage(QStringLiteral(QUIRE_ASSETS_DIR "/") + QLatin1String(picture)).isNull()) {
            std::fprintf(stderr, "planted_leak: cannot read %s\n", picture);
            return 1;
        }
    }
    planted = new char[4242];
    planted = nullptr;
    return 0;
}

#include "ui/no_display_exit.h"

#include "doors/door_texts.h"

#include <cstdio>
#include <cstdlib>

namespace quire {
namespace {

// Qt's message handler is a plain function: the messages it holds back live with the one
// NoDisplayExit of the program.
std::vector<NoDisplayExit::HeldMessage>* heldMessages = nullptr;

const char* orNull(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

void holdOrLeave(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The one fatal message while the application starts is Qt's: no platform to show windows on.
    if (type == QtFatalMsg) {
        std::fputs(MessagePrefix, stderr);
        std::fputs("no display to open the window on "
                   "(start it in a desktop session, where DISPLAY or WAYLAND_DISPLAY names one)\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages->push_back({type, QByteArray(context.category), QByteArray(context.file),
                             QByteArray(context.function), context.line, text});
}

}  // namespace

NoDisplayExit::NoDisplayExit() : previous_(nullptr)
{
    heldMessages = &held_;
    previous_ = qInstallMessageHandler(holdOrLeave);
}

NoDisplayExit::~NoDisplayExit()
{
    qInstallMessageHandler(previous_);
    heldMessages = nullptr;
    for (const HeldMessage& message : held_) {
        const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                         orNull(message.category));
        previous_(message.type, context, message.text);
    }
}

}  // namespace quire

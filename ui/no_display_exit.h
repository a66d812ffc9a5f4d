#pragma once
// Qt aborts a program that finds no display to open its windows on, after a page of
// messages. While a NoDisplayExit lives, Qt's messages are held back; should Qt give up,
// the program says so in one line on standard error and ends with status 1. When it ends,
// the held messages go out as Qt would have written them.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace quire {

class NoDisplayExit {
public:
    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;

    struct HeldMessage {
        QtMsgType type;
        QByteArray category, file, function;
        int line;
        QString text;
    };

private:
    QtMessageHandler previous_;
    std::vector<HeldMessage> held_;
};

}  // namespace quire

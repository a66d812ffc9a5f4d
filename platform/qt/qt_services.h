#pragma once
// The small toolkit services on Qt: message box, beep, program folder and the regional number
// conversions (the event pump has a file of its own, qt_event_pump.h; End is the plain one).
#include "platform/beeper.h"
#include "platform/immediate_program_end.h"
#include "platform/message_box.h"
#include "platform/number_services.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"

#include <QLocale>

class QWidget;

namespace quire {

/// A modal warning box owned by the main window, its buttons in the user's language.
class QtMessageBox : public MessageBox {
public:
    /// Sets the window that owns the boxes (none until the main window exists).
    void setOwner(QWidget* owner) { owner_ = owner; }
    int show(const std::string& prompt, int style, const std::string& title) override;

private:
    QWidget* owner_ = nullptr;
};

class QtBeeper : public Beeper {
public:
    void beep() override;
};

/// The folder the binary lies in (links resolved); the documents folder is the desktop's.
class QtProgramFolder : public ProgramFolder {
public:
    std::string path() const override;
    bool writable() const override;
    std::string documents() const override;
};

/// Numbers in a locale's format, the user's regional settings unless told otherwise.
class QtNumberServices : public NumberServices {
public:
    /// Numbers read and written as the locale writes them, without digit grouping.
    explicit QtNumberServices(QLocale locale = QLocale::system());
    bool isNumeric(const std::string& text) const override;
    double toDouble(const std::string& text) const override;
    std::string toText(double value) const override;

private:
    QLocale locale_;
};

}  // namespace quire

#pragma once
// The small toolkit services for tests: each records what was asked of it.
#include "platform/beeper.h"
#include "platform/event_pump.h"
#include "platform/number_services.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"

#include <functional>
#include <optional>
#include <string>

namespace quire {

/// Runs onPump (if set) at every pump and counts them.
class ScriptedEventPump : public EventPump {
public:
    void pump() override
    {
        ++count;
        if (onPump) onPump(count);
    }
    int count = 0;
    std::function<void(int pumpNumber)> onPump;
};

class ScriptedBeeper : public Beeper {
public:
    void beep() override { ++count; }
    int count = 0;
};

class ScriptedProgramFolder : public ProgramFolder {
public:
    std::string path() const override { return folder; }
    bool writable() const override { return userMayWrite; }
    std::string documents() const override { return documentsFolder; }
    std::string folder = "/opt/quire";
    bool userMayWrite = true;  ///< a copy or a build folder; false for an installed program
    std::string documentsFolder = "/home/reader/Documents";
};

/// Thrown by the scripted End so that a test sees the program stop where it was.
struct ProgramEnded {};

class ScriptedProgramEnd : public ProgramEnd {
public:
    [[noreturn]] void end() override
    {
        ++count;
        throw ProgramEnded{};
    }
    int count = 0;
};

/// Numbers with a settable decimal separator, like a user's regional settings.
class ScriptedNumberServices : public NumberServices {
public:
    bool isNumeric(const std::string& text) const override;
    double toDouble(const std::string& text) const override;
    std::string toText(double value) const override;
    char decimalSeparator = ',';
};

}  // namespace quire

#pragma once
// `quire-press --convert` run as a user runs it, for the tests of the terminal's front door:
// in a working folder, with no display at all, standard input fed, and what it printed kept.
#include "tests/support/locale_variables.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

namespace quire::test_support {

/// True when the text holds the part: what a run printed, looked through for a message.
inline bool mentions(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

struct ConvertResult {
    bool ended = false;  ///< ended by itself in the time allowed
    int exitCode = -1;
    std::string output;  ///< standard output
    std::string errors;  ///< standard error
};

/// This process's environment without any display, Wayland or X, with no platform named,
/// in the locale C.UTF-8.
inline QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"}) environment.remove(name);
    for (const auto& [name, value] : inLocale("C.UTF-8")) {
        if (value.empty()) {
            environment.remove(QString::fromStdString(name));
        } else {
            environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        }
    }
    return environment;
}

/// A started `quire-press --convert ARGUMENTS` in the folder.
class ConvertCommand {
public:
    ConvertCommand(const std::string& folder, const QStringList& arguments,
                   const QProcessEnvironment& environment = environmentWithoutDisplay())
    {
        start(folder, arguments, environment);
    }
    /// The same, its standard input the file (a HeldInput's pipe) in place of feed().
    ConvertCommand(const std::string& folder, const QStringList& arguments, const std::string& standardInput)
    {
        process_.setStandardInputFile(QString::fromStdString(standardInput));
        start(folder, arguments, environmentWithoutDisplay());
    }
    ~ConvertCommand()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }
    ConvertCommand(const ConvertCommand&) = delete;
    ConvertCommand& operator=(const ConvertCommand&) = delete;

    /// The process's id, for signals.
    qint64 pid() const { return process_.processId(); }
    /// Hands the bytes to its standard input and closes it.
    void feed(const QByteArray& input)
    {
        process_.write(input);
        process_.closeWriteChannel();
    }
    /// Waits for its end, for at most the time allowed.
    ConvertResult finish(int allowedMs = 120000)
    {
        ConvertResult result;
        result.ended = process_.waitForFinished(allowedMs) && process_.exitStatus() == QProcess::NormalExit;
        result.exitCode = process_.exitCode();
        result.output = process_.readAllStandardOutput().toStdString();
        result.errors = process_.readAllStandardError().toStdString();
        return result;
    }

private:
    void start(const std::string& folder, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        process_.setWorkingDirectory(QString::fromStdString(folder));
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(QUIRE_PROGRAM), QStringList{QStringLiteral("--convert")} + arguments);
        process_.waitForStarted();
    }

    QProcess process_;
};

/// Runs `quire-press --convert ARGUMENTS` in the folder to its end, standard input closed.
inline ConvertResult convert(const std::string& folder, const QStringList& arguments,
                             const QProcessEnvironment& environment = environmentWithoutDisplay())
{
    ConvertCommand command(folder, arguments, environment);
    command.feed({});
    return command.finish();
}

}  // namespace quire::test_support

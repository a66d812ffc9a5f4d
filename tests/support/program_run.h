#pragma once
// Runs a program to its end for a test and keeps what it printed and how it ended.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quire::test_support {

struct ProgramRun {
    bool ended = false;  ///< started, and ended by itself in the time allowed
    int exitCode = -1;
    QByteArray output;   ///< its standard output
    QByteArray errors;   ///< its standard error, or why it did not run
    bool succeeded() const { return ended && exitCode == 0; }
};

/// Runs the program (a path, or a name looked up on this process's PATH) with the arguments
/// in the environment, for at most the time allowed.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                             int allowedMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(allowedMs) || process.exitStatus() != QProcess::NormalExit) {
        run.errors = (process.errorString() + ": " + program).toUtf8() + "\n" + process.readAllStandardError();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.ended = true;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

}  // namespace quire::test_support

/*
 * Runs a child process and collects its exit code and both outputs, or returns a default
 * ProgramResult when it fails to start, crashes or takes too long.
 */
#include "program_run.h"

#include <QProcess>

namespace mapsmith::test {

ProgramResult runProgram(const QString& program, const QStringList& arguments, const ProgramStart& start)
{
    QProcess process;
    process.setProcessEnvironment(start.environment);
    if (!start.folder.isEmpty())
        process.setWorkingDirectory(start.folder);
    process.start(program, arguments);
    // A program that reads its input meets the end at once instead of waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(start.waitMilliseconds) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // Waits for the killed child to be gone before the QProcess is destroyed.
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QProcessEnvironment withoutDisplay(QProcessEnvironment environment)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    return environment;
}

}  // namespace mapsmith::test

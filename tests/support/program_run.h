#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace mapsmith::test {

struct ProgramResult {
    int exitCode = -1;  // -1 when the program crashed or outlived the wait
    QByteArray out;
    QByteArray err;
};

struct ProgramStart {
    QString folder;  // the working folder; empty for this process's own
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    int waitMilliseconds = 60000;
};

// Runs a program to its end with its standard input closed, as a script
// would. One that outlives the wait is killed.
ProgramResult runProgram(const QString& program, const QStringList& arguments, const ProgramStart& start = {});

// `environment` without the variables that name a display, so that only a
// platform chosen on purpose lets a window open.
QProcessEnvironment withoutDisplay(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

}  // namespace mapsmith::test

/*
 * Has the dynamic loader log a program's library loads into files, joins those files and picks the
 * Qt module names out of them. It also copies a launcher into a folder of its own and writes a
 * shell script that echoes its arguments.
 */
#include "launch_probe.h"

#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace mapsmith::test {

QProcessEnvironment tracingLoads(const QString& folder, QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    // The loader adds a dot and the process id to this name, which is why loaderTrace collects
    // files matching ld.*.
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), QDir(folder).filePath(QStringLiteral("ld")));
    return environment;
}

QByteArray loaderTrace(const QString& folder)
{
    QByteArray trace;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("ld.*")}, QDir::Files))
        trace += fileBytes(QDir(folder).filePath(name));
    return trace;
}

QSet<QString> qtLibraries(const QByteArray& trace)
{
    QSet<QString> names;
    // Captures what stands between libQt6 and .so, so libQt6Core.so.6 gives Core; the set drops
    // repeats.
    const QRegularExpression library(QStringLiteral("libQt6(\\w+)\\.so"));
    for (auto match = library.globalMatch(QString::fromLocal8Bit(trace)); match.hasNext();)
        names.insert(match.next().captured(1));
    return names;
}

LauncherCopy::LauncherCopy(const QString& program)
{
    const QString bin = dir_.filePath(QStringLiteral("bin"));
    const QString copy = QDir(bin).filePath(QFileInfo(program).fileName());
    if (dir_.isValid() && QDir().mkpath(bin) && QFile::copy(program, copy))
        launcher_ = copy;
}

QString LauncherCopy::besideLauncher(const QString& place) const
{
    return QDir::cleanPath(QFileInfo(launcher_).dir().filePath(place));
}

bool writeArgumentEcho(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).path()) &&
           writeFileBytes(path, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n") &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
}

}  // namespace mapsmith::test

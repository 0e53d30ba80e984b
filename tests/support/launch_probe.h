#pragma once

#include "program_run.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

// What the launch tests of both programs look at: which libraries a process
// loaded, from the dynamic loader's own trace (LD_DEBUG=libs), and a copy of
// a launcher in a folder of its own, beside a stand-in helper or none.
namespace mapsmith::test {

// `environment` with the loader tracing each process it starts into a file
// of its own in `folder`.
QProcessEnvironment tracingLoads(const QString& folder, QProcessEnvironment environment = withoutDisplay());
// Every library the loader traces in `folder` name, one trace per process.
QByteArray loaderTrace(const QString& folder);
// The Qt libraries a trace names, as "Core", "Gui", ...
QSet<QString> qtLibraries(const QByteArray& trace);

// A copy of a launcher alone in the folder "bin" of a new temporary folder,
// to find what lies around it; removed with the object.
class LauncherCopy {
public:
    explicit LauncherCopy(const QString& program);

    // The copy, under the program's own name; empty when it could not be made.
    const QString& launcher() const { return launcher_; }
    // The temporary folder, above "bin".
    QString folder() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // `place` relative to the copy's folder, as "../libexec/gridwright/NAME".
    QString besideLauncher(const QString& place) const;

private:
    QTemporaryDir dir_;
    QString launcher_;
};

// Writes a stand-in program at `path`, making its folder, that prints each
// argument it was given as "[ARGUMENT]" on a line; false when that failed.
bool writeArgumentEcho(const QString& path);

}  // namespace mapsmith::test

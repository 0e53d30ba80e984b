#pragma once

#include "program_run.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>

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

// A copy of `program` alone in the new folder `bin`, under its own name, to
// find what lies around it; empty when it could not be made.
QString programCopyIn(const QString& program, const QString& bin);
// Writes a stand-in program at `path`, making its folder, that prints each
// argument it was given as "[ARGUMENT]" on a line; false when that failed.
bool writeArgumentEcho(const QString& path);

}  // namespace mapsmith::test

#pragma once

// Runs a program as a user would from a shell with no display.
#include "program_run.h"

using CliResult = mapsmith::test::ProgramResult;

inline CliResult runWithoutDisplay(const QString& program, const QStringList& arguments, const QString& directory = {})
{
    return mapsmith::test::runProgram(program, arguments, {directory, mapsmith::test::withoutDisplay()});
}

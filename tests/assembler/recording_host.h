/*
 * Lets a test run the assembler without a window: the callbacks append to plain lists, which the
 * test reads afterwards.
 */
#pragma once

#include "assembly_run.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

// Keeps what a run shows, in order, for the tests to compare.
class RecordingHost : public stitchkit::RunHost {
public:
    // The order is kept within each list, not between lists.
    QStringList log;
    QStringList events;  // "usage", "missing", "failure"
    std::optional<stitchkit::Failure> failure;
    QList<QPair<quint64, quint64>> progress;

    void appendLog(std::string_view line) override
    {
        // The length is passed along because a string_view need not end in a zero byte.
        log << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    }
    void showProgress(std::uint64_t byteIndex, std::uint64_t length) override { progress.append({byteIndex, length}); }
    void showUsage() override { events << QStringLiteral("usage"); }
    void warnMissingParameters(const std::vector<std::string>&) override { events << QStringLiteral("missing"); }
    void reportFailure(const stitchkit::Failure& reported) override
    {
        events << QStringLiteral("failure");
        // A later failure replaces this one, while events keeps an entry for both.
        failure = reported;
    }
};

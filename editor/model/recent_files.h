#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace mapsmith {

inline constexpr qsizetype kMaxRecentFiles = 8;

// The list once `path` was opened or saved: it comes first as an absolute
// path, any earlier entry for it goes, and at most kMaxRecentFiles remain.
QStringList withRecentFile(const QStringList& list, const QString& path);
// The list without any entry for `path`.
QStringList withoutRecentFile(const QStringList& list, const QString& path);

// The levels last opened or saved, newest first, kept in `settings` so that
// they outlive the run. Every call reads the settings anew, so that several
// editors running at once share one list.
class RecentFiles {
public:
    explicit RecentFiles(QSettings& settings) : RecentFiles(settings, QStringLiteral("recentFiles")) {}
    // A list of its own under `key` (the recent worlds).
    RecentFiles(QSettings& settings, QString key) : settings_(settings), key_(std::move(key)) {}

    // The stored list, tidied: no empty or repeated entries, at most
    // kMaxRecentFiles, whatever a hand-edited settings file holds.
    QStringList paths() const;
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

private:
    void store(const QStringList& list);

    QSettings& settings_;
    QString key_;
};

}  // namespace mapsmith

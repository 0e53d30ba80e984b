#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>

#include <vector>

namespace mapsmith {

class FileWatch;

// One QFileSystemWatcher for every FileWatch of a window: each path is
// watched once, however many watches ask for it (the levels of a world
// share their folder), so a world of any size takes one inotify instance
// and as many watches as distinct paths are asked for. A change of a path
// is passed to each FileWatch that asked for it.
class SharedWatcher : public QObject {
    Q_OBJECT

public:
    explicit SharedWatcher(QObject* parent = nullptr);

    // `watch` wants to hear of `path` (a file or a folder); asking again
    // watches it anew, as a file replaced by a rename needs.
    void add(const QString& path, FileWatch& watch);
    void remove(const QString& path, FileWatch& watch);
    // Every path `watch` asked for.
    void removeAll(FileWatch& watch);

    // The paths watched now: the budget the watches use.
    qsizetype watchedPaths() const { return watcher_.files().size() + watcher_.directories().size(); }

private:
    void changed(const QString& path);

    QFileSystemWatcher watcher_;
    QHash<QString, std::vector<FileWatch*>> askers_;
};

}  // namespace mapsmith

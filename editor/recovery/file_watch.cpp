/*
 * Reports when the watched file's content changes or the file goes. Both watcher signals lead to
 * look(), which reads the file's state anew and compares it with the last one seen, so the signals
 * serve only as prompts.
 */
#include "file_watch.h"

#include <QFileInfo>

namespace mapsmith {

FileWatch::FileWatch(QObject* parent) : QObject(parent)
{
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::look);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::look);
}

void FileWatch::watch(const QString& path)
{
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    path_ = path;
    expect({});
    if (path.isEmpty())
        return;
    expectCurrent();
    // The folder is watched too, so a file that is created or replaced later is noticed.
    watcher_.addPath(QFileInfo(path).absolutePath());
    if (known_.exists)
        watcher_.addPath(path);
}

void FileWatch::look()
{
    const DiskState now = readDiskState(path_);
    // A file replaced by a rename is a new file: watch it again.
    if (now.exists && !watcher_.files().contains(path_))
        watcher_.addPath(path_);
    // Changes to other files in the folder end here.
    if (now.sameContentAs(seen_))
        return;
    const bool wasThere = seen_.exists;
    seen_ = now;
    if (now.exists)
        emit changed();
    else if (wasThere)
        emit removed();
}

}  // namespace mapsmith

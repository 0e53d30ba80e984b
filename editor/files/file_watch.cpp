#include "file_watch.h"

#include <QFileInfo>

namespace mapsmith {

FileWatch::FileWatch(QObject* parent) : QObject(parent)
{
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::look);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::look);
}

void FileWatch::watch(const FilePath& path)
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
    // The watcher names files by text; a name whose bytes are not UTF-8 is
    // seen through its folder alone.
    watcher_.addPath(QFileInfo(path.text()).absolutePath());
    if (known_.exists)
        watchFile();
}

void FileWatch::watchFile()
{
    const QString text = path_.text();
    if (FilePath::fromText(text) == path_ && !watcher_.files().contains(text))
        watcher_.addPath(text);
}

void FileWatch::look()
{
    const DiskState now = readDiskState(path_);
    // A file replaced by a rename is a new file: watch it again.
    if (now.exists)
        watchFile();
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

#include "file_watch.h"

#include "shared_watcher.h"

#include <QFileInfo>

namespace mapsmith {

FileWatch::FileWatch(SharedWatcher* shared, QObject* parent, qint64 compared)
    : QObject(parent), own_(shared ? nullptr : std::make_unique<SharedWatcher>()), watcher_(shared ? *shared : *own_),
      compared_(compared)
{
}

FileWatch::~FileWatch()
{
    watcher_.removeAll(*this);
}

void FileWatch::watch(const FilePath& path)
{
    watch(path, path.isEmpty() ? DiskState{} : readDiskState(path, compared_));
}

void FileWatch::watch(const FilePath& path, const DiskState& known)
{
    watcher_.removeAll(*this);
    path_ = path;
    expect(path.isEmpty() ? DiskState{} : known);
    if (!path.isEmpty() && active_)
        askForPaths();
}

void FileWatch::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    if (!active) {
        watcher_.removeAll(*this);
        return;
    }
    if (path_.isEmpty())
        return;
    askForPaths();
    look();
}

void FileWatch::askForPaths()
{
    // The watcher names files by text; a name whose bytes are not UTF-8 is
    // seen through its folder alone.
    watcher_.add(QFileInfo(path_.text()).absolutePath(), *this);
    // As last seen, not read again: a watch made active looks at once after.
    if (seen_.exists)
        watchFile();
}

void FileWatch::watchFile()
{
    const QString text = path_.text();
    if (FilePath::fromText(text) == path_)
        watcher_.add(text, *this);
}

void FileWatch::look()
{
    const DiskState now = current();
    // A file replaced by a rename is a new file: watch it again.
    if (now.exists && active_)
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

/*
 * Keeps a list of askers for each path and has the one QFileSystemWatcher watch a path until its
 * last asker goes. Requests come in through add and remove; both signals of the watcher lead to
 * changed, which calls look() on the askers listed for that path.
 */
#include "shared_watcher.h"

#include "file_watch.h"

#include <QPointer>

#include <algorithm>

namespace mapsmith {

SharedWatcher::SharedWatcher(QObject* parent) : QObject(parent)
{
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SharedWatcher::changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SharedWatcher::changed);
}

void SharedWatcher::add(const QString& path, FileWatch& watch)
{
    std::vector<FileWatch*>& askers = askers_[path];
    if (std::find(askers.begin(), askers.end(), &watch) == askers.end())
        askers.push_back(&watch);
    // Tested even for an asker already listed: Qt stops watching a file that was renamed or
    // removed, and this puts it back.
    if (!watcher_.files().contains(path) && !watcher_.directories().contains(path))
        watcher_.addPath(path);
}

void SharedWatcher::remove(const QString& path, FileWatch& watch)
{
    const auto found = askers_.find(path);
    if (found == askers_.end())
        return;
    std::vector<FileWatch*>& askers = found.value();
    askers.erase(std::remove(askers.begin(), askers.end(), &watch), askers.end());
    if (!askers.empty())
        return;
    askers_.erase(found);
    watcher_.removePath(path);
}

void SharedWatcher::removeAll(FileWatch& watch)
{
    // keys() returns a copy, so remove may erase entries of askers_ while the loop runs.
    for (const QString& path : askers_.keys())
        remove(path, watch);
}

void SharedWatcher::changed(const QString& path)
{
    const auto found = askers_.constFind(path);
    if (found == askers_.constEnd())
        return;
    // A look may reload a level, which watches its file anew: the list may
    // change, and a watch may go, while it is walked.
    std::vector<QPointer<FileWatch>> askers;
    for (FileWatch* watch : found.value())
        askers.emplace_back(watch);
    for (const QPointer<FileWatch>& watch : askers) {
        if (watch)
            watch->look();
    }
}

}  // namespace mapsmith

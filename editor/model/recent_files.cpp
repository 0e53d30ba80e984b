/*
 * Keeps a short list of file paths in the settings. Adding and removing read the stored list, pass
 * it through a function that returns a changed copy, and write the whole list back.
 */
#include "recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace mapsmith {

namespace {


// One spelling per file, whatever folder the path was given from.
QString entryFor(const QString& path)
{
    // Made from the path alone, so it also works for a file that no longer exists.
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

QStringList withRecentFile(const QStringList& list, const QString& path)
{
    if (path.isEmpty())
        return list;
    // Taking the old entry out first makes a known file move up instead of appearing twice. With
    // eight entries, a ninth file pushes the last one out.
    QStringList result = withoutRecentFile(list, path);
    result.prepend(entryFor(path));
    return result.mid(0, kMaxRecentFiles);
}

QStringList withoutRecentFile(const QStringList& list, const QString& path)
{
    const QString entry = entryFor(path);
    QStringList result;
    for (const QString& item : list) {
        if (item != entry)
            result << item;
    }
    return result;
}

QStringList RecentFiles::paths() const
{
    const QStringList stored = settings_.value(key_).toStringList();
    QStringList result;
    for (const QString& item : stored) {
        // The first of several equal entries stays, which is the newest.
        if (!item.isEmpty() && !result.contains(item) && result.size() < kMaxRecentFiles)
            result << item;
    }
    return result;
}

void RecentFiles::add(const QString& path)
{
    store(withRecentFile(paths(), path));
}

void RecentFiles::remove(const QString& path)
{
    store(withoutRecentFile(paths(), path));
}

void RecentFiles::clear()
{
    store({});
}

void RecentFiles::store(const QStringList& list)
{
    settings_.setValue(key_, list);
    // Writes the list out at once and takes in what other processes stored.
    settings_.sync();
}

}  // namespace mapsmith

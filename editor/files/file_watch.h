#pragma once

#include "disk_state.h"

#include <QObject>
#include <QString>

#include <memory>

namespace mapsmith {

class SharedWatcher;

// Watches the open level's file for changes made by other programs. The
// editor tells it what the file holds after each open and save
// (`expect`), so its own saves are not taken for outside changes. A save by
// rename replaces the watched file, so the folder is watched as well.
//
// The watches of one window share one watcher. A watch that is not active
// (a level of a world that is neither shown nor edited) asks the system for
// nothing; it compares the file with what it knows when it is made active
// again, and before a save (beforeSave).
class FileWatch : public QObject {
    Q_OBJECT

public:
    // `shared` is the window's watcher; none gives the watch one of its own.
    // A change beyond the first `compared` bytes that keeps the size is not seen.
    explicit FileWatch(SharedWatcher* shared = nullptr, QObject* parent = nullptr, qint64 compared = kComparedBytes);
    ~FileWatch() override;

    // Watches `path` (nothing for an empty one), expecting it as it is now.
    void watch(const FilePath& path);
    void watch(const QString& path) { watch(FilePath::fromText(path)); }
    // Watches `path`, expecting what the editor read from it earlier: a
    // change made since is told at the first look.
    void watch(const FilePath& path, const DiskState& known);
    // The file holds what the editor just wrote or read.
    void expect(const DiskState& state) { known_ = seen_ = state; }
    void expectCurrent() { expect(current()); }
    const FilePath& path() const { return path_; }
    // What the editor last read or wrote, as far as this watch knows.
    const DiskState& known() const { return known_; }
    // Whether the file differs from what the editor last read or wrote, also
    // when the user chose to keep their own changes.
    bool changedOnDisk() const { return !current().sameContentAs(known_); }
    // The check before a save, with one read of the file: gone (a save
    // simply writes it again), as the editor last read or wrote it, or
    // changed by another program since.
    enum class OnDisk { Missing, AsKnown, Changed };
    OnDisk beforeSave() const
    {
        const DiskState now = current();
        return !now.exists ? OnDisk::Missing : now.sameContentAs(known_) ? OnDisk::AsKnown : OnDisk::Changed;
    }

    // Active (the default): the system tells of changes. Made active again,
    // it looks at once, and tells what changed meanwhile.
    void setActive(bool active);
    bool isActive() const { return active_; }

    // Compares the file with what was last seen, and tells a change once.
    void look();

signals:
    // The file now holds other bytes than when last looked at.
    void changed();
    // The file is gone.
    void removed();

private:
    DiskState current() const { return readDiskState(path_, compared_); }
    void watchFile();
    void askForPaths();

    std::unique_ptr<SharedWatcher> own_;
    SharedWatcher& watcher_;
    bool active_ = true;
    qint64 compared_;
    FilePath path_;
    DiskState known_;  // as the editor last read or wrote it
    DiskState seen_;   // as last seen here, so each change is told once
};

}  // namespace mapsmith

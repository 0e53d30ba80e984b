#pragma once

#include "disk_state.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace mapsmith {

// Watches the open level's file for changes made by other programs. The
// editor tells it what the file holds after each open and save
// (`expect`), so its own saves are not taken for outside changes. A save by
// rename replaces the watched file, so the folder is watched as well.
class FileWatch : public QObject {
    Q_OBJECT

public:
    explicit FileWatch(QObject* parent = nullptr);

    // Watches `path` (nothing for an empty one), expecting it as it is now.
    void watch(const FilePath& path);
    void watch(const QString& path) { watch(FilePath::fromText(path)); }
    // The file holds what the editor just wrote or read.
    void expect(const DiskState& state) { known_ = seen_ = state; }
    void expectCurrent() { expect(readDiskState(path_)); }
    const FilePath& path() const { return path_; }
    // Whether the file differs from what the editor last read or wrote, also
    // when the user chose to keep their own changes: the check before a save.
    bool changedOnDisk() const { return !readDiskState(path_).sameContentAs(known_); }

signals:
    // The file now holds other bytes than when last looked at.
    void changed();
    // The file is gone.
    void removed();

private:
    void look();
    void watchFile();

    QFileSystemWatcher watcher_;
    FilePath path_;
    DiskState known_;  // as the editor last read or wrote it
    DiskState seen_;   // as last seen here, so each change is told once
};

}  // namespace mapsmith

#pragma once

#include <QString>

#include <memory>

namespace mapsmith {

// A lock on a folder, held for as long as this object lives: flock(2) on a
// file in the folder. The system drops it when the holding process ends,
// however it ends, so the folder of a program that crashed is free at once
// and that of a running one never is; no process id is read, so none can
// be mistaken for another (a reused id, a host renamed).
class FolderLock {
public:
    // Takes the lock of `lockFile` (made if missing), or nothing at once
    // when another holds it or the file cannot be made.
    static std::unique_ptr<FolderLock> tryLock(const QString& lockFile);
    // Gives the lock up.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const QString& fileName() const { return fileName_; }
    // Removes the lock file and gives the lock up: the folder may go next.
    void release();

private:
    FolderLock(QString fileName, int descriptor);

    QString fileName_;
    int descriptor_ = -1;
};

}  // namespace mapsmith

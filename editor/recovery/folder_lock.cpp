#include "folder_lock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mapsmith {

std::unique_ptr<FolderLock> FolderLock::tryLock(const QString& lockFile)
{
    const int descriptor =
        ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return nullptr;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(lockFile, descriptor));
}

FolderLock::FolderLock(QString fileName, int descriptor) : fileName_(std::move(fileName)), descriptor_(descriptor) {}

FolderLock::~FolderLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void FolderLock::release()
{
    if (descriptor_ < 0)
        return;
    // Still held while it goes, so that no one takes a lock on a file about to vanish.
    QFile::remove(fileName_);
    ::close(descriptor_);
    descriptor_ = -1;
}

}  // namespace mapsmith

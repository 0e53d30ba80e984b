#include "recovery_store.h"

#include "atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace mapsmith {

namespace {

const QString kLockName = QStringLiteral("lock");
const QString kCopySuffix = QStringLiteral(".recovery");

QStringList copyNames(const QDir& folder)
{
    return folder.entryList({QLatin1Char('*') + kCopySuffix}, QDir::Files);
}

// The copies go before the lock is given up, so that no other program can
// claim them meanwhile; the folder goes last, if nothing else is in it.
void closeSessionFolder(FolderLock& lock, bool removeCopies)
{
    QDir folder = QFileInfo(lock.fileName()).absoluteDir();
    if (removeCopies) {
        for (const QString& name : copyNames(folder))
            folder.remove(name);
    }
    lock.release();
    folder.rmdir(folder.absolutePath());
}

}  // namespace

RecoveryStore::RecoveryStore(QString root) : root_(std::move(root)) {}

RecoveryStore::~RecoveryStore()
{
    if (sessionLock_)
        closeSessionFolder(*sessionLock_, true);
    // Copies put off for later stay for the next start.
    for (const auto& lock : claimed_)
        closeSessionFolder(*lock, false);
}

QString RecoveryStore::defaultRoot()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The freedesktop base directories name only absolute paths.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/gridwright/recovery");
}

bool RecoveryStore::openSession()
{
    if (sessionLock_)
        return true;
    const QString name = QStringLiteral("%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    const QString folder = root_ + QLatin1Char('/') + name;
    if (!QDir().mkpath(folder))
        return false;
    // The copies are the user's work: theirs alone to read.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::unique_ptr<FolderLock> lock = FolderLock::tryLock(folder + QLatin1Char('/') + kLockName);
    if (!lock) {
        QDir().rmdir(folder);
        return false;
    }
    session_ = folder;
    sessionLock_ = std::move(lock);
    return true;
}

QString RecoveryStore::copyPath(int documentId) const
{
    return session_ + QLatin1Char('/') + QString::number(documentId) + kCopySuffix;
}

gridwright::Status<QString> RecoveryStore::keep(int documentId, const RecoveryCopy& copy)
{
    if (!openSession())
        return gridwright::failure(QStringLiteral("cannot make the folder %1").arg(root_));
    const QByteArray bytes = recoveryCopyToBytes(copy);
    const gridwright::Status<file_access::WriteError> written = file_access::writeFileAtomically(
        QFile::encodeName(copyPath(documentId)).toStdString(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!written) {
        closeEmptySession();
        return gridwright::failure(QString::fromLocal8Bit(written.error().text()));
    }
    return {};
}

void RecoveryStore::closeEmptySession()
{
    if (!sessionLock_ || !copyNames(QDir(session_)).isEmpty())
        return;
    closeSessionFolder(*sessionLock_, false);
    sessionLock_.reset();
    session_.clear();
}

void RecoveryStore::forget(int documentId)
{
    if (sessionLock_)
        QFile::remove(copyPath(documentId));
}

std::vector<RecoveryStore::LeftCopy> RecoveryStore::claimLeftCopies()
{
    std::vector<LeftCopy> left;
    const QDir root(root_);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = root.filePath(name);
        if (folder == session_)
            continue;
        std::unique_ptr<FolderLock> lock = FolderLock::tryLock(folder + QLatin1Char('/') + kLockName);
        if (!lock)
            continue;  // its program still runs, or another one offers these copies now
        const QDir dir(folder);
        for (const QString& copyName : copyNames(dir)) {
            QFile file(dir.filePath(copyName));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // A damaged copy is left where it is: it is no use, but it is not ours to destroy.
            if (std::optional<RecoveryCopy> copy = recoveryCopyFromBytes(file.readAll()))
                left.push_back({file.fileName(), std::move(*copy)});
        }
        claimed_.push_back(std::move(lock));
    }
    std::sort(left.begin(), left.end(),
              [](const LeftCopy& a, const LeftCopy& b) { return a.copy.written < b.copy.written; });
    return left;
}

void RecoveryStore::removeLeftCopy(const LeftCopy& left)
{
    QFile::remove(left.path);
}

}  // namespace mapsmith

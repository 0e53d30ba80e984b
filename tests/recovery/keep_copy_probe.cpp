// Keeps one recovery copy under the folder it is given, as a running
// mapsmith does, and tells what the user's state folder then holds: "kept"
// or "failed: REASON" on the first line, then each entry below the folder,
// one a line. It ends as a crash does, so that nothing is cleaned up on the
// way out and the folder is seen as the running program leaves it.
#include "recovery_store.h"

#include <QDirIterator>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    auto* store = new mapsmith::RecoveryStore(root);  // never destroyed: see above
    const gridwright::Status<QString> kept = store->keep(
        1, {mapsmith::FilePath::fromText(QStringLiteral("/a.lvl")), QByteArray(600, 'a'), QDateTime::currentDateTimeUtc()});
    std::printf("%s\n", kept ? "kept" : ("failed: " + kept.error()).toLocal8Bit().constData());
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext())
        std::printf("%s\n", QDir(root).relativeFilePath(entries.next()).toLocal8Bit().constData());
    std::fflush(stdout);
    _exit(0);
}

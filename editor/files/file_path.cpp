/*
 * Converts between a file name's bytes and its text, and compares names as files.
 * FilePath::fromText encodes a text directly; filePathForText goes further and, through nativeFor,
 * searches folders for an entry whose decoded name matches. Searching and comparing look at the
 * file system, so their answers hold only for the moment of the call.
 */
#include "file_path.h"

#include "file_identity.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

namespace mapsmith {

namespace {

bool exists(const QByteArray& native)
{
    struct stat info {};
    // lstat does not follow a link, so a link whose target is gone still exists here.
    return ::lstat(native.constData(), &info) == 0;
}

// The entries of `folder` whose names show as `name`.
QList<QByteArray> entriesShownAs(const QByteArray& folder, const QString& name)
{
    QList<QByteArray> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.isEmpty() ? "." : folder.constData()), ::closedir);
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray entryName(entry->d_name);
        // Decoding can turn different bytes into the same text, so more than one entry may match.
        if (QFile::decodeName(entryName) == name)
            found << entryName;
    }
    return found;
}

// When the text's own bytes name nothing, works from the last name outwards: for "a/b" it resolves
// "a" by calling itself, then looks for "b" there. It ends because each call gets a shorter text.
QByteArray nativeFor(const QString& text)
{
    const QByteArray encoded = QFile::encodeName(text);
    if (text.isEmpty() || exists(encoded))
        return encoded;
    const qsizetype slash = text.lastIndexOf(u'/');
    const QString name = text.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return encoded;
    // The folder may hold such bytes too.
    const QByteArray folder = slash < 0 ? QByteArray() : slash == 0 ? QByteArray("/") : nativeFor(text.left(slash));
    const QList<QByteArray> entries = entriesShownAs(folder, name);
    // With no match or several, a choice could name the wrong file, so the text's own bytes stand.
    if (entries.size() != 1)
        return encoded;
    if (folder.isEmpty())
        return entries.constFirst();
    return folder.endsWith('/') ? folder + entries.constFirst() : folder + '/' + entries.constFirst();
}

}  // namespace

FilePath FilePath::fromNative(QByteArray bytes)
{
    return FilePath(std::move(bytes));
}

FilePath FilePath::fromText(const QString& text)
{
    return FilePath(QFile::encodeName(text));
}

QString FilePath::text() const
{
    return QFile::decodeName(native_);
}

bool pathExists(const FilePath& path)
{
    return !path.isEmpty() && exists(path.native());
}

bool isSameFile(const FilePath& a, const FilePath& b)
{
    if (a == b)
        return true;
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (file_access::sameFile(a.nativeString(), b.nativeString()))
        return true;
    std::error_code ignored;
    const auto place = [&ignored](const FilePath& path) {
        return std::filesystem::absolute(std::filesystem::path(path.nativeString()), ignored).lexically_normal();
    };
    // Places are compared only for two missing names: "./new" and "new" normalise to one place. If
    // just one of them exists, they cannot be the same file.
    return !pathExists(a) && !pathExists(b) && place(a) == place(b);
}

FilePath filePathForText(const QString& text)
{
    return FilePath::fromNative(nativeFor(text));
}

}  // namespace mapsmith

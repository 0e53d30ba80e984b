#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace mapsmith {

// A file's name as the file system holds it: its bytes, which need not be
// valid UTF-8, with a text to show. A name that went through QString alone
// would lose such bytes and name another file, or none.
class FilePath {
public:
    FilePath() = default;
    static FilePath fromNative(QByteArray bytes);
    // The bytes the file system's encoding gives `text`.
    static FilePath fromText(const QString& text);

    const QByteArray& native() const { return native_; }
    std::string nativeString() const { return native_.toStdString(); }
    // For people: bytes that are not UTF-8 show as replacement characters.
    QString text() const;
    bool isEmpty() const { return native_.isEmpty(); }

    friend bool operator==(const FilePath&, const FilePath&) = default;

private:
    explicit FilePath(QByteArray native) : native_(std::move(native)) {}

    QByteArray native_;
};

// Whether anything has that name (a file, a folder, a link).
bool pathExists(const FilePath& path);

// Whether two names name one file: the same existing file (links and "./"
// seen through), or, where none exists, the same place once made absolute.
bool isSameFile(const FilePath& a, const FilePath& b);

// The file a text names, for texts that come from Qt (a file dialog, the
// recent files, which list a folder through QString): when no file has the
// text's own bytes, the one entry of its folder whose name shows as that
// text, if there is exactly one. Otherwise the text's bytes.
FilePath filePathForText(const QString& text);

}  // namespace mapsmith

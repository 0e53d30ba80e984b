/*
 * Turns a recovery copy into bytes and back, with newlines ending the three header fields and the
 * level bytes last.
 */
#include "recovery_copy.h"


namespace mapsmith {

namespace {

const QByteArray kFormatLine = QByteArrayLiteral("gridwright-recovery 1\n");

}  // namespace

QByteArray recoveryCopyToBytes(const RecoveryCopy& copy)
{
    // Percent-encoding keeps a newline out of the name: "a\nb" becomes "a%0Ab", so the next
    // newline surely ends it.
    return kFormatLine + copy.fileName.native().toPercentEncoding() + '\n'
           + QByteArray::number(copy.written.toMSecsSinceEpoch()) + '\n' + copy.levelBytes;
}

std::optional<RecoveryCopy> recoveryCopyFromBytes(const QByteArray& bytes)
{
    if (!bytes.startsWith(kFormatLine))
        return std::nullopt;
    const qsizetype nameEnd = bytes.indexOf('\n', kFormatLine.size());
    if (nameEnd < 0)
        return std::nullopt;
    const qsizetype timeEnd = bytes.indexOf('\n', nameEnd + 1);
    if (timeEnd < 0)
        return std::nullopt;
    bool isNumber = false;
    const qint64 milliseconds = bytes.mid(nameEnd + 1, timeEnd - nameEnd - 1).toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const QByteArray name = QByteArray::fromPercentEncoding(bytes.mid(kFormatLine.size(), nameEnd - kFormatLine.size()));
    // The level bytes are all that follows the third newline, so they may hold newlines
    // themselves.
    return RecoveryCopy{FilePath::fromNative(name), bytes.mid(timeEnd + 1),
                        QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC)};
}

}  // namespace mapsmith

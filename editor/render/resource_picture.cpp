/*
 * Looks for a picture's unpacked pixels under ":/decoded/" and falls back to loading the path
 * itself when they are absent, compressed or turned down by the checks in unpacked. The result is
 * null only when the fallback fails as well.
 */
#include "resource_picture.h"

#include <QList>
#include <QResource>

namespace mapsmith {

namespace {

constexpr qint64 kHeaderBytes = 20;

quint32 field(const uchar* bytes, qint64 index)
{
    // Lowest byte first, whatever the machine's own order or the data's alignment: bytes 1, 2, 0,
    // 0 give 513.
    quint32 value = 0;
    for (int byte = 3; byte >= 0; --byte)
        value = (value << 8) | bytes[4 * index + byte];
    return value;
}

// The picture picture_packer wrote; a null image for anything else.
QImage unpacked(const uchar* data, qint64 size)
{
    if (size < kHeaderBytes)
        return {};
    // Five header fields, then 4 bytes per colour, then the pixel rows. 64-bit values keep the
    // size sum below from overflowing, even with the largest bytesPerLine a field can hold.
    const qint64 width = field(data, 0);
    const qint64 height = field(data, 1);
    const qint64 bytesPerLine = field(data, 2);
    const auto format = static_cast<QImage::Format>(field(data, 3));
    const qint64 colours = field(data, 4);
    const int depth = format == QImage::Format_Indexed8 ? 8 : 32;
    const bool known = format == QImage::Format_Indexed8 || format == QImage::Format_RGB32 ||
                       format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
    if (!known || width <= 0 || height <= 0 || width > 4096 || height > 4096 || colours > 256 ||
        bytesPerLine < width * depth / 8 || size < kHeaderBytes + 4 * colours + bytesPerLine * height)
        return {};
    // The image points at these bytes instead of copying them, so they must outlive every image
    // sharing them.
    const uchar* pixels = data + kHeaderBytes + 4 * colours;
    // Read-only pixels: a painter on the picture copies them first.
    QImage picture(pixels, int(width), int(height), int(bytesPerLine), format);
    if (colours > 0) {
        QList<QRgb> table;
        for (qint64 i = 0; i < colours; ++i)
            table.append(field(data + kHeaderBytes, i));
        picture.setColorTable(table);
    }
    return picture;
}

}  // namespace

QImage resourcePicture(const QString& path)
{
    if (path.startsWith(QLatin1String(":/"))) {
        const QResource decoded(QStringLiteral(":/decoded/") + path.mid(2));
        // data() hands out compressed resources still packed, so only uncompressed ones can be
        // read in place.
        if (decoded.isValid() && decoded.compressionAlgorithm() == QResource::NoCompression) {
            QImage picture = unpacked(decoded.data(), decoded.size());
            if (!picture.isNull())
                return picture;
        }
    }
    return QImage(path);
}

}  // namespace mapsmith

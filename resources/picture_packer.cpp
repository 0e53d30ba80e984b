// Build-time helper: decodes a picture once and writes its pixels as they
// lie in memory, after a 20-byte header (width, height, bytes per line, QImage
// format, number of colours; each 32-bit little-endian) and the colour table,
// so that the programs take them without parsing the XPM text at every start.
//   picture_packer IN.xpm OUT.pixels
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: picture_packer IN OUT\n", stderr);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull() || (picture.depth() != 32 && picture.format() != QImage::Format_Indexed8)) {
        std::fprintf(stderr, "picture_packer: %s: not a picture of 8-bit indexed or 32-bit pixels\n", argv[1]);
        return 1;
    }
    QByteArray bytes;
    const auto append = [&bytes](quint32 field) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((field >> shift) & 0xff);
    };
    for (const qint64 field : {qint64(picture.width()), qint64(picture.height()), qint64(picture.bytesPerLine()),
                               qint64(picture.format()), qint64(picture.colorCount())})
        append(static_cast<quint32>(field));
    for (const QRgb colour : picture.colorTable())
        append(colour);
    bytes.append(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "picture_packer: %s: cannot write it\n", argv[2]);
        return 1;
    }
    return 0;
}

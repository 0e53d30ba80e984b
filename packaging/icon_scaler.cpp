// Build-time helper: scales one of the project's XPM pictures to a square PNG
// with nearest-neighbour sampling, so the pixel art stays sharp at every size.
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_scaler IN.xpm OUT.png SIZE\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&ok);
    if (!ok || size <= 0) {
        std::fprintf(stderr, "icon_scaler: bad size '%s'\n", argv[3]);
        return 2;
    }

    QImage picture(in);
    if (picture.isNull()) {
        std::fprintf(stderr, "icon_scaler: cannot read '%s'\n", argv[1]);
        return 1;
    }
    const QImage scaled = picture.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(out, "PNG")) {
        std::fprintf(stderr, "icon_scaler: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}

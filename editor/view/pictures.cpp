#include "pictures.h"

#include "resource_picture.h"

#include <QBitmap>
#include <QPixmap>

#include <algorithm>

namespace mapsmith {

QImage magentaToTransparent(const QImage& picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0x00ffffff) == 0x00ff00ff)
                line[x] = 0;
    }
    return result;
}

QIcon toolIcon(const QString& resourcePath)
{
    return QIcon(QPixmap::fromImage(magentaToTransparent(resourcePicture(resourcePath))));
}

QCursor mapPointerCursor()
{
    const QImage picture = resourcePicture(QStringLiteral(":/cursors/map_pointer.xpm")).convertToFormat(QImage::Format_ARGB32);
    constexpr int kSize = 32;
    // Mono images with white as 0 and black as 1, the bit sense QBitmap keeps.
    QImage bitmap(kSize, kSize, QImage::Format_Mono);
    bitmap.setColor(0, qRgb(255, 255, 255));
    bitmap.setColor(1, qRgb(0, 0, 0));
    bitmap.fill(0);
    QImage mask = bitmap.copy();
    for (int y = 0; y < std::min(kSize, picture.height()); ++y) {
        for (int x = 0; x < std::min(kSize, picture.width()); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 0)
                continue;
#ifdef Q_OS_WIN
            // Bitmap 1 with mask 0 inverts the screen; only Windows offers it.
            bitmap.setPixel(x, y, 1);
#else
            // Elsewhere a white pixel, which shows like an inverted one over
            // the mostly black map.
            mask.setPixel(x, y, 1);
#endif
        }
    }
    return QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), 0, 0);
}

QIcon programIcon()
{
    return QIcon(QPixmap::fromImage(resourcePicture(QStringLiteral(":/icons/mapsmith.xpm"))));
}

}  // namespace mapsmith

#include "png_file.h"

#include "atomic_file.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace mapsmith {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

void noFlush(png_structp) {}

// The PNG file's bytes; false when libpng gave up.
bool encodePng(const QImage& picture, std::vector<unsigned char>& bytes)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()), static_cast<png_uint_32>(picture.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (picture.dotsPerMeterX() > 0 && picture.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(picture.dotsPerMeterX()),
                     static_cast<png_uint_32>(picture.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // A QRgb lies in memory as blue, green, red, unused (little-endian).
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < picture.height(); ++y)
        png_write_row(png, picture.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

gridwright::Status<> writePngFile(const QImage& picture, const std::string& path)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are handed over as blue, green, red, unused");
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    std::vector<unsigned char> bytes;
    if (rgb.isNull() || !encodePng(rgb, bytes))
        return gridwright::failure(path + ": the picture could not be encoded");
    const auto written = file_access::writeFileAtomically(path, bytes.data(), bytes.size());
    if (!written)
        return gridwright::failure(path + ": " + written.error().reason);
    return {};
}

}  // namespace mapsmith

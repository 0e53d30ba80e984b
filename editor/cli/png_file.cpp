#include "png_file.h"

#include "atomic_file.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <optional>
#include <vector>

namespace mapsmith {

namespace {

// A picture of at most 256 colours as the index of each pixel's colour.
struct IndexedPicture {
    std::vector<QRgb> colours;
    std::vector<std::uint8_t> indices;  // row after row
};

// The picture as colour indices, or nothing when it has more than 256
// colours. A map of tiles has a few dozen, in long runs.
std::optional<IndexedPicture> indexedPicture(const QImage& picture)
{
    // Open addressing with room to spare, so that lookups stay short.
    constexpr std::size_t kSlots = 1024;
    constexpr int kEmpty = -1;
    std::array<int, kSlots> table;
    table.fill(kEmpty);
    const int width = picture.width();
    const int height = picture.height();
    IndexedPicture indexed;
    indexed.indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::uint8_t* index = indexed.indices.data();
    // No colour is 0, since each is made opaque: the first pixel looks itself up.
    QRgb last = 0;
    int lastIndex = kEmpty;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb colour = row[x] | 0xff000000u;
            if (colour != last) {
                std::size_t slot = (colour * 2654435761u) % kSlots;
                while (table[slot] != kEmpty && indexed.colours[static_cast<std::size_t>(table[slot])] != colour)
                    slot = (slot + 1) % kSlots;
                if (table[slot] == kEmpty) {
                    if (indexed.colours.size() == 256)
                        return std::nullopt;
                    table[slot] = static_cast<int>(indexed.colours.size());
                    indexed.colours.push_back(colour);
                }
                last = colour;
                lastIndex = table[slot];
            }
            *index++ = static_cast<std::uint8_t>(lastIndex);
        }
    }
    return indexed;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

void noFlush(png_structp) {}

// The PNG file's bytes; false when libpng gave up.
bool encodePng(const QImage& picture, std::vector<unsigned char>& bytes)
{
    const std::optional<IndexedPicture> indexed = indexedPicture(picture);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, noFlush);
    const auto width = static_cast<png_uint_32>(picture.width());
    png_set_IHDR(png, info, width, static_cast<png_uint_32>(picture.height()), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) {
        std::vector<png_color> palette;
        for (const QRgb colour : indexed->colours)
            palette.push_back({static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                               static_cast<png_byte>(qBlue(colour))});
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (picture.dotsPerMeterX() > 0 && picture.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(picture.dotsPerMeterX()),
                     static_cast<png_uint_32>(picture.dotsPerMeterY()), PNG_RESOLUTION_METER);
    // Indices gain nothing from filters; colours of repeated tiles from "Sub".
    png_set_filter(png, PNG_FILTER_TYPE_BASE, indexed ? PNG_FILTER_NONE : PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    if (indexed) {
        for (int y = 0; y < picture.height(); ++y)
            png_write_row(png, indexed->indices.data() + static_cast<std::size_t>(y) * width);
    } else {
        // A QRgb lies in memory as blue, green, red, unused (little-endian).
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
        for (int y = 0; y < picture.height(); ++y)
            png_write_row(png, picture.constScanLine(y));
    }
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

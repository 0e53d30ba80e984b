/*
 * Turns a block into a flat byte string and back, with a header whose width and height fix the
 * total length. Reading checks the header, the rectangle, the exact length and then each cell
 * through whyNotStorable, and returns the first failure it meets.
 */
#include "block_bytes.h"

#include "cell_fields.h"

namespace mapsmith {

namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kCellBytes = 1 + kParamCount;

}  // namespace

std::string blockToBytes(const CellBlock& block)
{
    std::string bytes;
    // An empty block becomes an empty string without a header, which blockFromBytes refuses as too
    // short.
    if (block.isEmpty())
        return bytes;
    bytes.reserve(kHeaderBytes + block.cells.size() * kCellBytes);
    for (const int value : {block.source.left, block.source.top, block.width(), block.height()})
        bytes += static_cast<char>(value);
    for (const Cell& cell : block.cells) {
        bytes += static_cast<char>(cell.type);
        for (const std::uint8_t param : cell.params)
            bytes += static_cast<char>(param);
    }
    return bytes;
}

gridwright::Result<CellBlock> blockFromBytes(std::string_view bytes)
{
    if (bytes.size() < kHeaderBytes)
        return gridwright::failure("it is " + std::to_string(bytes.size()) + " bytes long, shorter than the " +
                                   std::to_string(kHeaderBytes) + "-byte header of a block");
    // Goes through unsigned char because plain char may be signed: byte 0xFF must read as 255, not
    // -1.
    const auto byteAt = [&bytes](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(bytes[i])); };
    const int left = byteAt(0);
    const int top = byteAt(1);
    const int width = byteAt(2);
    const int height = byteAt(3);
    if (width == 0 || height == 0)
        return gridwright::failure(std::string("it holds no cells"));
    // Left 28 with width 2 ends in the last column, 29; width 3 makes 31 and is refused. This also
    // limits count to 540 before anything is allocated.
    if (left + width > kMapColumns || top + height > kMapRows)
        return gridwright::failure(std::string("its rectangle does not lie in the 30 x 18 level"));
    const auto count = static_cast<std::size_t>(width * height);
    // A block of 3 x 2 cells takes 4 + 6 * 17 = 106 bytes.
    const std::size_t expected = kHeaderBytes + count * kCellBytes;
    if (bytes.size() != expected)
        return gridwright::failure("it is " + std::to_string(bytes.size()) + " bytes long, but a block of " +
                                   std::to_string(width) + " x " + std::to_string(height) + " cells takes " +
                                   std::to_string(expected));
    CellBlock block{{left, top, left + width - 1, top + height - 1}, {}};
    block.cells.resize(count);
    std::size_t at = kHeaderBytes;
    for (std::size_t i = 0; i < count; ++i) {
        Cell& cell = block.cells[i];
        cell.type = static_cast<TileType>(byteAt(at++));
        for (std::uint8_t& param : cell.params)
            param = static_cast<std::uint8_t>(byteAt(at++));
        if (const std::optional<std::string> why = whyNotStorable(cell)) {
            // The cells lie row by row, so in a block 3 wide index 4 is cell (1, 1).
            const auto x = static_cast<int>(i) % width;
            const auto y = static_cast<int>(i) / width;
            return gridwright::failure("cell (" + std::to_string(x) + ", " + std::to_string(y) + "): " + *why);
        }
    }
    return block;
}

}  // namespace mapsmith

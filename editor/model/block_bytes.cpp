#include "block_bytes.h"

namespace mapsmith {

namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kCellBytes = 1 + kParamCount;

}  // namespace

std::string blockToBytes(const CellBlock& block)
{
    std::string bytes;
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

std::optional<CellBlock> blockFromBytes(std::string_view bytes)
{
    if (bytes.size() < kHeaderBytes)
        return std::nullopt;
    const auto byteAt = [&bytes](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(bytes[i])); };
    const int left = byteAt(0);
    const int top = byteAt(1);
    const int width = byteAt(2);
    const int height = byteAt(3);
    if (width == 0 || height == 0 || left + width > kMapColumns || top + height > kMapRows)
        return std::nullopt;
    const auto count = static_cast<std::size_t>(width * height);
    if (bytes.size() != kHeaderBytes + count * kCellBytes)
        return std::nullopt;
    CellBlock block{{left, top, left + width - 1, top + height - 1}, {}};
    block.cells.resize(count);
    std::size_t at = kHeaderBytes;
    for (Cell& cell : block.cells) {
        cell.type = static_cast<TileType>(byteAt(at++));
        for (std::uint8_t& param : cell.params)
            param = static_cast<std::uint8_t>(byteAt(at++));
    }
    return block;
}

}  // namespace mapsmith

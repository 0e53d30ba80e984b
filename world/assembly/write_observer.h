#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stitchkit {

// Where the writing pass reports what it does.
class WriteObserver {
public:
    virtual ~WriteObserver() = default;
    // One line for the log.
    virtual void appendLog(std::string_view line) = 0;
    // Byte `byteIndex` (counted from 0) of the current level, `length` bytes
    // long, has been copied. Reported once per copied chunk, not per byte.
    virtual void showProgress(std::uint64_t byteIndex, std::uint64_t length) = 0;
    // Why the log lines so far could not all be written out; empty when they
    // were. Asked before the world replaces the previous one.
    virtual std::string logError() { return {}; }
    // The complete world has replaced the file at `path`.
    virtual void worldWritten(const std::string& /*path*/) {}
};

// The progress bar's width in whole pixels for showProgress(byteIndex,
// length): the fraction byteIndex / length of the frame, rounded down. A
// level's last byte thus leaves the bar just short of full.
constexpr int progressBarWidth(std::uint64_t byteIndex, std::uint64_t length, int frameWidth)
{
    if (length == 0 || frameWidth <= 0) {
        return 0;
    }
    // Halving both keeps the product below 64 bits for any file size.
    while (length > (std::uint64_t{1} << 32)) {
        length >>= 1;
        byteIndex >>= 1;
    }
    if (byteIndex >= length) {
        return frameWidth;
    }
    return static_cast<int>(byteIndex * static_cast<std::uint64_t>(frameWidth) / length);
}

}  // namespace stitchkit

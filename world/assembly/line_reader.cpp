#include "line_reader.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace stitchkit {

LineReader::LineReader(std::size_t bufferBytes) : buffer_(std::max<std::size_t>(bufferBytes, 1)) {}

// Makes sure at least one unread byte is in the buffer, refilling it if needed.
bool LineReader::available()
{
    if (pos_ < end_) {
        return true;
    }
    if (exhausted_) {
        return false;
    }
    pos_ = 0;
    end_ = fill(buffer_.data(), buffer_.size());
    if (end_ == 0) {
        exhausted_ = true;
        return false;
    }
    return true;
}

// Drops the LF of a CR LF pair whose CR ended the previous line, even when
// the pair straddles two fills of the buffer.
bool LineReader::settle()
{
    if (!available()) {
        return false;
    }
    if (skipLineFeed_) {
        skipLineFeed_ = false;
        if (buffer_[pos_] == '\n') {
            ++pos_;
            return available();
        }
    }
    return true;
}

bool LineReader::hasData() { return settle(); }

bool LineReader::readLine(std::string& line)
{
    line.clear();
    if (!settle()) {
        return false;
    }
    while (available()) {
        const char* begin = buffer_.data() + pos_;
        const char* end = buffer_.data() + end_;
        const char* stop = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        line.append(begin, stop);
        if (line.size() > kMaxLineBytes) {
            error_ = "line " + std::to_string(linesRead_ + 1) + " is longer than 64 KiB";
            exhausted_ = true;
            pos_ = end_;
            line.clear();
            return false;
        }
        if (stop != end) {
            ++linesRead_;
            skipLineFeed_ = *stop == '\r';
            pos_ = static_cast<std::size_t>(stop - buffer_.data()) + 1;
            return true;
        }
        pos_ = end_;
    }
    // The last line of the data need not have a terminator, but a line cut
    // short by a read error is not a line.
    if (!error_.empty()) {
        return false;
    }
    ++linesRead_;
    return true;
}

std::size_t MemoryLineReader::fill(char* data, std::size_t capacity)
{
    const std::size_t count = std::min(capacity, text_.size());
    if (count > 0) {
        std::memcpy(data, text_.data(), count);
        text_.remove_prefix(count);
    }
    return count;
}

gridwright::Status<> FileLineReader::open(const std::string& path)
{
    if (gridwright::Status<> opened = file_.open(path); !opened) {
        return opened;
    }
    path_ = path;
    identity_ = file_.identity();
    return {};
}

std::size_t FileLineReader::fill(char* data, std::size_t capacity)
{
    const gridwright::Result<std::size_t> got = file_.read(data, capacity);
    if (!got) {
        fail(got.error());
        return 0;
    }
    return *got;
}

}  // namespace stitchkit

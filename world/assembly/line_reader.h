#pragma once

#include "input_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stitchkit {

// Reads text one line at a time from a byte source through a fixed buffer,
// so a long build file never has to fit in memory. A line ends at CR, CR LF
// or LF; the terminator is not part of the line. The bytes of a line are
// passed on unchanged. A line longer than kMaxLineBytes is refused as an
// error naming its number: no build file needs one, and an endless line
// would otherwise take all memory.
class LineReader {
public:
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    explicit LineReader(std::size_t bufferBytes = 64 * 1024);
    virtual ~LineReader() = default;
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // True while bytes remain that no line has consumed yet; an empty line
    // still to come counts.
    bool hasData();
    // The next line, or false at the end of the data or after a read error.
    bool readLine(std::string& line);
    // Why the source failed; empty while it has not.
    const std::string& error() const { return error_; }

    // The file behind the source, when there is one, and its path for reports.
    virtual std::optional<file_access::FileIdentity> identity() const { return std::nullopt; }
    virtual std::string path() const { return {}; }

protected:
    // Up to `capacity` further bytes into `data`; 0 at the end. A source that
    // fails calls fail() and returns 0.
    virtual std::size_t fill(char* data, std::size_t capacity) = 0;
    void fail(std::string reason) { error_ = std::move(reason); }

private:
    bool available();
    bool settle();

    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool exhausted_ = false;
    bool skipLineFeed_ = false;  // the last line ended at CR; a LF right after belongs to it
    long linesRead_ = 0;
    std::string error_;
};

// Lines of text held in memory.
class MemoryLineReader : public LineReader {
public:
    explicit MemoryLineReader(std::string_view text, std::size_t bufferBytes = 64 * 1024)
        : LineReader(bufferBytes), text_(text)
    {
    }

protected:
    std::size_t fill(char* data, std::size_t capacity) override;

private:
    std::string_view text_;
};

// Lines of a text file.
class FileLineReader : public LineReader {
public:
    explicit FileLineReader(std::size_t bufferBytes = 64 * 1024) : LineReader(bufferBytes) {}

    // Opens only a regular file: a device or a pipe may never end, or block
    // before anything could be reported.
    gridwright::Status<> open(const std::string& path);
    std::optional<file_access::FileIdentity> identity() const override { return identity_; }
    std::string path() const override { return path_; }

protected:
    std::size_t fill(char* data, std::size_t capacity) override;

private:
    file_access::InputFile file_;
    std::string path_;
    std::optional<file_access::FileIdentity> identity_;
};

}  // namespace stitchkit

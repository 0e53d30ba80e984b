#include "output_file.h"

#include <cstring>

#include <sys/stat.h>

namespace stitchkit {

OutputFile::OutputFile(std::size_t bufferBytes) : buffer_(bufferBytes > 0 ? bufferBytes : 1) {}

gridwright::Status<> OutputFile::create(const std::string& path)
{
    used_ = 0;
    written_ = 0;
    if (!file_.open(path)) {
        return failed();
    }
    struct stat info {};
    if (::fstat(file_.descriptor(), &info) == 0) {
        identity_ = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    }
    return {};
}

gridwright::Status<> OutputFile::write(const char* data, std::size_t size)
{
    if (size == 0) {
        return {};
    }
    if (used_ + size > buffer_.size()) {
        const gridwright::Status<> drained = drain(buffer_.data(), used_);
        used_ = 0;  // after a failed write the file is abandoned, not retried
        if (!drained) {
            return drained;
        }
        if (size >= buffer_.size()) {
            if (gridwright::Status<> direct = drain(data, size); !direct) {
                return direct;
            }
            written_ += size;
            return {};
        }
    }
    std::memcpy(buffer_.data() + used_, data, size);
    used_ += size;
    written_ += size;
    return {};
}

gridwright::Status<> OutputFile::finish()
{
    const gridwright::Status<> drained = drain(buffer_.data(), used_);
    used_ = 0;
    if (!drained) {
        return drained;
    }
    return file_.sync() ? gridwright::Status<>() : failed();
}

gridwright::Status<> OutputFile::commit()
{
    if (gridwright::Status<> finished = finish(); !finished) {
        return finished;
    }
    return file_.commit() ? gridwright::Status<>() : failed();
}

gridwright::Status<> OutputFile::drain(const char* data, std::size_t size)
{
    return file_.write(data, size) ? gridwright::Status<>() : failed();
}

gridwright::Status<> OutputFile::failed() const { return gridwright::failure(file_.error().text()); }

}  // namespace stitchkit

#include "platform/files/record_file.h"

#include <fcntl.h>

namespace office {

RecordFile::RecordFile(std::string_view path, std::size_t recordLength, Access access)
    : file_(path, access == Access::Read ? O_RDONLY : O_RDWR | O_CREAT), recordLength_(recordLength) {
    if (access == Access::Update) file_.lockExclusively();
}

std::size_t RecordFile::count() const {
    return static_cast<std::size_t>(file_.size()) / recordLength_;
}

std::string RecordFile::read(std::size_t number) const {
    seekTo(number);
    std::string record = file_.read(recordLength_);
    if (record.size() < recordLength_) throw RuntimeError(ErrorCode::InputPastEnd, file_.path());
    return record;
}

void RecordFile::write(std::size_t number, std::string_view record) {
    if (record.size() != recordLength_) throw RuntimeError(ErrorCode::InvalidArgument, file_.path());
    const std::int64_t sizeBefore = file_.size();
    seekTo(number);
    try {
        file_.write(record);
        file_.flushToDisk();
    } catch (const RuntimeError&) {
        failureOf([&] { file_.truncate(sizeBefore); });
        throw;
    }
}

void RecordFile::seekTo(std::size_t number) const {
    if (number == 0) throw RuntimeError(ErrorCode::Subscript, file_.path());
    file_.seek(static_cast<std::int64_t>((number - 1) * recordLength_));
}

}  // namespace office

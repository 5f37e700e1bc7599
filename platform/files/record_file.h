#pragma once

#include <string>
#include <string_view>

#include "platform/files/descriptor.h"

namespace office {

/// A file of fixed-length records, numbered from 1, that other machines may be writing too.
///
/// A file that is written afresh as a whole needs none of this: build its content and use replaceFile.
class RecordFile {
public:
    enum class Access {
        Read,
        /// Creates the file when it is missing, and keeps other updaters out until it is closed.
        Update,
    };

    RecordFile(std::string_view path, std::size_t recordLength, Access access);

    /// The number of whole records.
    std::size_t count() const;
    std::string read(std::size_t number) const;
    /// Writes a record of exactly the record length to disk. A failure leaves no part of a new record behind.
    void write(std::size_t number, std::string_view record);
    void append(std::string_view record) { write(count() + 1, record); }

private:
    void seekTo(std::size_t number) const;

    Descriptor file_;
    std::size_t recordLength_;
};

}  // namespace office

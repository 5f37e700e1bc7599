#pragma once

// The hidden file in which a whole file is written before it takes its name. Its writer holds a lock on it that ends
// with the writer's process at the latest, so a draft that nobody holds is one that a killed writer left: each new
// draft first removes those of its folder. The lock is the file server's where the folder is shared, as the database
// locks are; where the file system keeps no locks, a draft can never be known to be abandoned and stays.

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/descriptor.h"

namespace office {

class DraftFile {
public:
    /// An empty draft in the folder of the suite path `target`, with the permissions of open(2). Errors name `target`.
    DraftFile(std::string_view target, unsigned permissions);
    /// Deletes the draft, unless it has been renamed.
    ~DraftFile();
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;

    /// A suite path, for what opens the draft by its name.
    const std::string& path() const { return path_; }
    const std::string& nativePath() const { return native_; }
    const Descriptor& file() const { return *file_; }

    /// Says that the draft has taken its final name. It is held until it goes.
    void renamed() { renamed_ = true; }

private:
    std::string path_;
    std::string native_;
    std::optional<Descriptor> file_;
    bool renamed_ = false;
};

}  // namespace office

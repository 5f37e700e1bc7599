#include "platform/files/draft_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "platform/files/paths.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

constexpr std::string_view draftPrefix = ".writing-";
/// SQLite's, for a database that is written as a draft.
constexpr std::string_view journalSuffix = "-journal";
/// Two cleaners would have to take a new draft for an abandoned one each time.
constexpr int mostAttempts = 3;

/// One byte, far from those at which SQLite locks a database that is written as a draft.
bool lockAsWriter(int handle) {
    struct flock firstByte = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 1};
    return fcntl(handle, F_OFD_SETLK, &firstByte) == 0;
}

/// Whether the lock failed for another holder, rather than for a file system that keeps no locks.
bool heldElsewhere() {
    return errno == EAGAIN || errno == EACCES;
}

bool isDraftName(std::string_view name) {
    if (!name.starts_with(draftPrefix)) return false;
    name.remove_prefix(draftPrefix.size());
    return !name.empty() && std::ranges::all_of(name, isDigit);
}

void removeIfAbandoned(const std::string& native) {
    const int handle = open(native.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) return;
    if (lockAsWriter(handle) && isNamed(handle, native)) {
        unlink((native + std::string(journalSuffix)).c_str());
        unlink(native.c_str());
    }
    close(handle);
}

/// A journal lives only as long as its draft's connection, and so goes with its draft.
void removeAbandonedDrafts(const std::string& nativeFolder) {
    for (std::string_view name : nativeEntries(nativeFolder)) {
        if (isDraftName(name)) {
            removeIfAbandoned(nativeFolder + std::string(name));
        } else if (name.ends_with(journalSuffix)) {
            name.remove_suffix(journalSuffix.size());
            struct stat draft {};
            const std::string native = nativeFolder + std::string(name);
            if (isDraftName(name) && lstat(native.c_str(), &draft) != 0 && errno == ENOENT)
                unlink((native + std::string(journalSuffix)).c_str());
        }
    }
}

/// Random, because the other machines of the office write into the same folder.
std::string newDraftName() {
    std::random_device random;
    return std::string(draftPrefix) + std::to_string(random()) + std::to_string(random());
}

}  // namespace

DraftFile::DraftFile(std::string_view target, unsigned permissions) {
    const std::string nativeTarget = office::nativePath(target);
    const std::string nativeFolder = nativeTarget.substr(0, nativeTarget.rfind('/') + 1);
    removeAbandonedDrafts(nativeFolder);

    for (int attempt = 1; !file_; ++attempt) {
        const std::string name = newDraftName();
        path_ = folderOf(target) + name;
        native_ = nativeFolder + name;
        file_.emplace(native_, target, O_WRONLY | O_CREAT | O_EXCL, permissions);
        // Another writer's cleaning may have come between the creation and the lock.
        const bool held = lockAsWriter(file_->handle()) ? isNamed(file_->handle(), native_) : !heldElsewhere();
        if (!held) file_.reset();
        if (!held && attempt == mostAttempts) throw RuntimeError(ErrorCode::FileAlreadyOpen, target);
    }
}

DraftFile::~DraftFile() {
    if (renamed_) return;
    unlink((native_ + std::string(journalSuffix)).c_str());
    unlink(native_.c_str());
}

}  // namespace office

#include "platform/files/descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

#include "platform/files/file_system.h"
#include "platform/files/lock_wait.h"
#include "platform/files/paths.h"

namespace office {

RuntimeError fileError(int systemError, std::string_view path) {
    switch (systemError) {
        case ENOENT:
            return RuntimeError(folderExists(folderOf(path)) ? ErrorCode::FileNotFound : ErrorCode::PathNotFound, path);
        case ENOTDIR:
        case ENAMETOOLONG: return RuntimeError(ErrorCode::PathNotFound, path);
        case EACCES:
        case EPERM:
        case EROFS: return RuntimeError(ErrorCode::PermissionDenied, path);
        case EISDIR:
        case ENOTEMPTY: return RuntimeError(ErrorCode::PathAccess, path);
        case EEXIST: return RuntimeError(ErrorCode::FileAlreadyExists, path);
        case EAGAIN:
        case EBUSY:
        case ETXTBSY: return RuntimeError(ErrorCode::FileAlreadyOpen, path);
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return RuntimeError(ErrorCode::DiskFull, path);
        default:
            return RuntimeError(ErrorCode::DeviceFailure, std::string(path) + " (" + std::strerror(systemError) + ")");
    }
}

std::vector<std::string> nativeEntries(const std::string& folder) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) names.emplace_back(entry->d_name);
    return names;
}

bool isNamed(int handle, const std::string& native, Links links) {
    struct stat open {};
    struct stat named {};
    const int found = links == Links::Followed ? stat(native.c_str(), &named) : lstat(native.c_str(), &named);
    return fstat(handle, &open) == 0 && found == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

Descriptor::Descriptor(std::string_view path, int flags, unsigned permissions)
    : Descriptor(nativePath(path), path, flags, permissions) {}

Descriptor::Descriptor(const std::string& native, std::string_view path, int flags, unsigned permissions)
    : path_(path), handle_(open(native.c_str(), flags | O_CLOEXEC, permissions)) {
    check(handle_ >= 0);
}

Descriptor::~Descriptor() {
    close(handle_);
}

std::int64_t Descriptor::size() const {
    struct stat status {};
    check(fstat(handle_, &status) == 0);
    return status.st_size;
}

void Descriptor::seek(std::int64_t offset) const {
    check(lseek(handle_, offset, SEEK_SET) >= 0);
}

std::string Descriptor::read(std::size_t count) const {
    std::string bytes;
    std::array<char, 65'536> buffer;
    while (bytes.size() < count) {
        const ssize_t got = ::read(handle_, buffer.data(), std::min(buffer.size(), count - bytes.size()));
        if (got == 0) break;
        check(got > 0 || errno == EINTR);
        if (got > 0) bytes.append(buffer.data(), got);
    }
    return bytes;
}

void Descriptor::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(handle_, bytes.data(), bytes.size());
        check(written >= 0 || errno == EINTR);
        if (written > 0) bytes.remove_prefix(written);
    }
}

void Descriptor::truncate(std::int64_t size) const {
    check(ftruncate(handle_, size) == 0);
}

void Descriptor::flushToDisk() const {
    // Devices and pipes have nothing to flush and say so with EINVAL.
    check(fsync(handle_) == 0 || errno == EINVAL);
}

void Descriptor::lockExclusively() const {
    struct flock wholeFile = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
    const auto firstTry = std::chrono::steady_clock::now();
    while (fcntl(handle_, F_OFD_SETLK, &wholeFile) != 0) {
        check(errno == EAGAIN || errno == EACCES);
        if (!waitForLock(firstTry)) throw RuntimeError(ErrorCode::FileAlreadyOpen, path_);
    }
}

void Descriptor::check(bool succeeded) const {
    if (!succeeded) throw fileError(errno, path_);
}

}  // namespace office

#include "platform/database/file_lock.h"

#include <fcntl.h>

#include <cerrno>
#include <string>

#include "platform/files/paths.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

std::string lockFileOf(std::string_view databasePath) {
    return nativePath(folderOf(databasePath) + '.' + upper(fileNameOf(databasePath)) + ".lock");
}

}  // namespace

FileLock::FileLock(std::string_view databasePath, Mode mode)
    : file_(lockFileOf(databasePath), databasePath, O_CREAT | (mode == Mode::Shared ? O_RDONLY : O_RDWR), 0666) {
    struct flock wholeFile = {.l_type = static_cast<short>(mode == Mode::Shared ? F_RDLCK : F_WRLCK),
                              .l_whence = SEEK_SET};
    const auto firstTry = std::chrono::steady_clock::now();
    while (fcntl(file_.handle(), F_OFD_SETLK, &wholeFile) != 0) {
        if (errno != EAGAIN && errno != EACCES) throw fileError(errno, databasePath);
        if (mode == Mode::Exclusive) throw RuntimeError(ErrorCode::DatabaseInUse, databasePath);
        if (!waitForLock(firstTry)) throw RuntimeError(ErrorCode::DatabaseLocked, databasePath);
    }
}

}  // namespace office

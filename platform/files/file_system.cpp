#include "platform/files/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/files/descriptor.h"
#include "platform/files/draft_file.h"
#include "platform/files/paths.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

using Status = struct stat;

/// How often another writer may replace the file while this one waits for its lock, before this one gives up.
constexpr int mostReplacedMeanwhile = 10;

void check(int result, std::string_view path) {
    if (result != 0) throw fileError(errno, path);
}

std::optional<Status> nativeStatus(const std::string& native) {
    Status status{};
    return stat(native.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

Status statusOf(std::string_view path) {
    Status status{};
    check(stat(nativePath(path).c_str(), &status), path);
    return status;
}

bool isOfType(const std::string& native, mode_t type) {
    const auto status = nativeStatus(native);
    return status && (status->st_mode & S_IFMT) == type;
}

std::vector<std::string> listEntries(std::string_view folder, std::string_view pattern, mode_t type) {
    if (!folderExists(folder)) throw RuntimeError(ErrorCode::PathNotFound, folder);
    const std::string native = nativePath(folder) + "/";
    check(access(native.c_str(), R_OK), folder);

    std::vector<std::string> names;
    for (const std::string& entry : nativeEntries(native)) {
        std::string name = fromUtf8(entry);
        if (!name.starts_with('.') && matchesPattern(name, pattern) && isOfType(native + entry, type))
            names.push_back(std::move(name));
    }
    std::ranges::sort(names, lessIgnoringCase);
    return names;
}

std::string nativeFolderOf(const std::string& native) {
    return native.substr(0, native.rfind('/') + 1);
}

/// Makes a rename survive a power cut. The rename has happened either way, so a failure here is not one to report.
void flushFolderOf(const std::string& native) {
    failureOf([&] { Descriptor(nativeFolderOf(native), "", O_RDONLY | O_DIRECTORY, 0).flushToDisk(); });
}

/// The draft holds `content`, flushed to disk, with the permissions of the file that it is to replace, if any.
void writeDraft(const DraftFile& draft, std::string_view content, const std::optional<Status>& old) {
    const Descriptor& file = draft.file();
    if (old) fchmod(file.handle(), old->st_mode & 0777);
    file.write(content);
    file.flushToDisk();
}

void tookName(DraftFile& draft, const std::string& native) {
    draft.renamed();
    flushFolderOf(native);
}

/// Gives the draft the name only while no file has it, so that a file made meanwhile is never replaced.
bool createFile(std::string_view path, std::string_view content) {
    DraftFile draft(path, 0666);
    writeDraft(draft, content, std::nullopt);
    const auto naming = failureOf([&] { renameFile(draft.path(), path); });
    if (naming && naming->is(ErrorCode::FileAlreadyExists)) return false;
    if (naming) throw *naming;
    draft.renamed();
    return true;
}

/// For writing, since a lock is a writer's. Answers false where there is no such file.
bool openIfAny(std::optional<Descriptor>& file, const std::string& native, std::string_view path) {
    const auto opening = failureOf([&] { file.emplace(native, path, O_RDWR, 0); });
    if (opening && !opening->is(ErrorCode::FileNotFound)) throw *opening;
    return file.has_value();
}

}  // namespace

bool ExistFile(std::string_view path) {
    try {
        const std::string name = fileNameOf(path);
        if (name.find_first_of("*?") != std::string::npos) return !listFiles(folderOf(path), name).empty();
        return isOfType(nativePath(path), S_IFREG);
    } catch (const RuntimeError&) {
        return false;
    }
}

bool folderExists(std::string_view path) {
    try {
        return isOfType(nativePath(path), S_IFDIR);
    } catch (const RuntimeError&) {
        return false;
    }
}

bool isSameEntry(std::string_view path, std::string_view other) {
    try {
        struct stat first {};
        struct stat second {};
        return stat(nativePath(path).c_str(), &first) == 0 && stat(nativePath(other).c_str(), &second) == 0 &&
               first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    } catch (const RuntimeError&) {
        return false;
    }
}

std::vector<std::string> listFiles(std::string_view folder, std::string_view pattern) {
    return listEntries(folder, pattern, S_IFREG);
}

std::vector<std::string> listFolders(std::string_view folder) {
    return listEntries(folder, "*", S_IFDIR);
}

std::int64_t fileSize(std::string_view path) {
    return statusOf(path).st_size;
}

Date fileDate(std::string_view path) {
    return localDate(statusOf(path).st_mtime);
}

std::string readFile(std::string_view path) {
    return Descriptor(path, O_RDONLY).read(std::string::npos);
}

namespace {

/// Whether the file may be replaced or deleted; a rename would get past a file that was made read-only on purpose.
bool requireWritableIfThere(const std::string& native, std::string_view path) {
    if (!nativeStatus(native)) return false;
    check(access(native.c_str(), W_OK), path);
    return true;
}

void replaceFileAfter(std::string_view path, std::string_view content, Readers readers,
                      const std::function<void()>& lastStep) {
    const std::string target = nativePath(path);
    const auto old = nativeStatus(target);
    requireWritableIfThere(target, path);

    DraftFile draft(path, readers == Readers::OwnerOnly ? 0600 : 0666);
    writeDraft(draft, content, readers == Readers::Everyone ? old : std::nullopt);
    lastStep();
    check(std::rename(draft.nativePath().c_str(), target.c_str()), path);
    tookName(draft, target);
}

}  // namespace

void replaceFile(std::string_view path, std::string_view content, Readers readers) {
    replaceFileAfter(path, content, readers, [] {});
}

void replaceFileDroppingFirst(std::string_view path, std::string_view content, std::string_view dependent) {
    // A folder in the way would stop the rename only once `dependent` had gone.
    if (folderExists(path)) throw RuntimeError(ErrorCode::PathAccess, path);
    const std::string native = nativePath(dependent);
    const bool dependentIsThere = requireWritableIfThere(native, dependent);
    replaceFileAfter(path, content, Readers::Everyone, [&] {
        if (!dependentIsThere) return;
        check(unlink(native.c_str()), dependent);
        flushFolderOf(native);
    });
}

FileContent readFileIfAny(std::string_view path) {
    FileContent content;
    const auto reading = failureOf([&] { content = readFile(path); });
    if (reading && !reading->is(ErrorCode::FileNotFound)) throw *reading;
    return content;
}

namespace {

/// The suite path of the file that `path` leads to through any links; `path` itself where it is no link, or leads
/// nowhere.
std::string throughLinks(std::string_view path) {
    const std::string native = nativePath(path);
    Status status{};
    if (lstat(native.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::string(path);
    std::error_code failure;
    const std::filesystem::path linked = std::filesystem::canonical(native, failure);
    return failure ? std::string(path) : suitePath(linked.string());
}

}  // namespace

bool replaceFileIfUnchanged(std::string_view path, std::string_view content, const FileContent& expected) {
    // A name that is a link stays one: its file is replaced, from a draft in that file's own folder.
    const std::string file = throughLinks(path);
    const std::string target = nativePath(file);
    const auto old = nativeStatus(target);
    if (old.has_value() != expected.has_value()) return false;
    if (!old) return createFile(path, content);
    check(access(target.c_str(), W_OK), path);

    DraftFile draft(file, 0666);
    writeDraft(draft, content, old);
    for (int attempt = 0; attempt < mostReplacedMeanwhile; ++attempt) {
        std::optional<Descriptor> current;
        if (!openIfAny(current, target, path)) return false;
        current->lockExclusively();
        // Another writer may have renamed its draft over the file while this one waited for the lock.
        if (!isNamed(current->handle(), target)) continue;
        if (current->read(std::string::npos) != *expected) return false;
        check(std::rename(draft.nativePath().c_str(), target.c_str()), path);
        tookName(draft, target);
        return true;
    }
    throw RuntimeError(ErrorCode::FileAlreadyOpen, path);
}

void copyFile(std::string_view source, std::string_view target) {
    replaceFile(target, readFile(source));
}

void renameFile(std::string_view path, std::string_view newPath) {
    const std::string source = nativePath(path);
    const std::string target = nativePath(newPath);
    int result = renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL) {
        // Some network file systems cannot refuse to replace, so look first.
        if (nativeStatus(target)) throw fileError(EEXIST, newPath);
        result = std::rename(source.c_str(), target.c_str());
    }
    if (const int failure = errno; result != 0) throw fileError(failure, nativeStatus(source) ? newPath : path);
    flushFolderOf(target);
}

void moveFileOver(std::string_view path, std::string_view target) {
    Descriptor(path, O_RDONLY).flushToDisk();
    const std::string source = nativePath(path);
    const std::string native = nativePath(target);
    check(std::rename(source.c_str(), native.c_str()), target);
    flushFolderOf(native);
}

void deleteFile(std::string_view path) {
    check(unlink(nativePath(path).c_str()), path);
}

void makeFolder(std::string_view path) {
    if (!folderExists(path)) check(mkdir(nativePath(path).c_str(), 0777), path);
}

}  // namespace office

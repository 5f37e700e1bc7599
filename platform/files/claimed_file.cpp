#include "platform/files/claimed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <tuple>

#include "platform/files/draft_file.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

constexpr std::string_view claimMark = ".claimed-";
/// A bound for the search of a free name; each of them holds a file that waits for the user.
constexpr int mostNumberedNames = 99;

/// Shared, so that a claim on a file that cannot be written is held too. An abandoned claim is one that nobody holds.
bool holdAsClaim(int handle) {
    struct flock wholeFile = {.l_type = F_RDLCK, .l_whence = SEEK_SET};
    return fcntl(handle, F_OFD_SETLK, &wholeFile) == 0;
}

bool isHeld(int handle) {
    struct flock wholeFile = {.l_type = F_WRLCK, .l_whence = SEEK_SET};
    return fcntl(handle, F_OFD_GETLK, &wholeFile) != 0 || wholeFile.l_type != F_UNLCK;
}

std::string claimPrefix(std::string_view path) {
    return '.' + upper(fileNameOf(path)) + std::string(claimMark);
}

/// Random, because the other machines of the office claim in the same folder.
std::string newClaimPath(std::string_view path) {
    std::random_device random;
    return folderOf(path) + claimPrefix(path) + std::to_string(random()) + std::to_string(random());
}

std::string allBytes(const Descriptor& file) {
    file.seek(0);
    return file.read(static_cast<std::size_t>(file.size()));
}

/// A piece at a time, since a post file may be large.
bool holds(const Descriptor& file, std::string_view content) {
    constexpr std::size_t piece = 1 << 16;
    if (static_cast<std::size_t>(file.size()) != content.size()) return false;
    file.seek(0);
    for (std::size_t at = 0; at < content.size(); at += piece) {
        if (file.read(piece) != content.substr(at, piece)) return false;
    }
    return true;
}

/// "VEQ-2.PST" for "VEQ.PST" and 2.
std::string numberedName(std::string_view path, int number) {
    const std::string name = fileNameOf(path);
    const std::size_t dot = std::min(name.rfind('.'), name.size());
    return folderOf(path) + name.substr(0, dot) + '-' + std::to_string(number) + name.substr(dot);
}

/// Renames `source` to `path`, or where that is taken to the first numbered name that is free. Answers the name.
std::string moveToFreeName(std::string_view source, std::string_view path) {
    for (int number = 1;; ++number) {
        std::string target = number == 1 ? std::string(path) : numberedName(path, number);
        const auto failure = failureOf([&] { renameFile(source, target); });
        if (!failure) return target;
        if (!failure->is(ErrorCode::FileAlreadyExists) || number == mostNumberedNames) throw RuntimeError(*failure);
    }
}

}  // namespace

ClaimedFile::ClaimedFile(std::string_view path) : path_(path), claimPath_(newClaimPath(path)) {
    giveBackAbandonedClaims(path);
    file_.emplace(path, O_RDONLY);
    // The file is known by what it is: another claim, or a writer that replaced it, may come between the open and the
    // rename, and the claim is then not this file's. A name that is a link stands for the file it leads to.
    const auto isTheOpenFile = [this](std::string_view name) {
        return isNamed(file_->handle(), nativePath(name), Links::Followed);
    };
    if (!holdAsClaim(file_->handle()) || !isTheOpenFile(path)) throw RuntimeError(ErrorCode::FileAlreadyOpen, path);
    // The hidden name means nothing to the user.
    if (const auto refused = failureOf([&] { renameFile(path, claimPath_); }))
        throw RuntimeError(static_cast<ErrorCode>(refused->number()), path);
    const auto failure = failureOf([&] {
        if (!isTheOpenFile(claimPath_)) throw RuntimeError(ErrorCode::FileAlreadyOpen, path);
        reader_.emplace(allBytes(*file_), path);
    });
    if (!failure) return;
    moveToFreeName(claimPath_, path);
    throw RuntimeError(*failure);
}

ClaimedFile::~ClaimedFile() {
    if (!ended_) std::ignore = failureOf([this] { giveBack(); });
}

std::optional<std::string> ClaimedFile::remove() {
    if (!holds(*file_, reader_->content())) return giveBack();
    if (unlink(nativePath(claimPath_).c_str()) != 0) {
        const int failure = errno;
        std::ignore = failureOf([this] { giveBack(); });
        throw fileError(failure, path_);
    }
    ended_ = removed_ = true;
    // Whatever a writer added between the last look and the removal is in the open file still.
    if (static_cast<std::size_t>(file_->size()) == reader_->size()) return std::nullopt;
    DraftFile draft(path_, 0666);
    draft.file().write(allBytes(*file_));
    draft.file().flushToDisk();
    const std::string kept = moveToFreeName(draft.path(), path_);
    draft.renamed();
    return kept;
}

std::string ClaimedFile::giveBack() {
    std::string kept = moveToFreeName(claimPath_, path_);
    ended_ = true;
    return kept;
}

bool giveBackAbandonedClaims(std::string_view path) {
    std::string nativeName;
    if (failureOf([&] { nativeName = nativePath(path); })) return false;
    const std::string nativeFolder = nativeName.substr(0, nativeName.rfind('/') + 1);
    const std::string prefix = claimPrefix(path);
    for (const std::string& name : nativeEntries(nativeFolder)) {
        if (!name.starts_with(prefix) || ExistFile(path)) continue;
        const std::string claim = folderOf(path) + name;
        const int handle = open((nativeFolder + name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0) continue;
        const bool givenBack = !isHeld(handle) && !failureOf([&] { renameFile(claim, path); });
        close(handle);
        if (givenBack) return true;
    }
    return false;
}

}  // namespace office

#pragma once

// The system calls under the platform's files. Programs use file_system.h instead.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/error.h"

namespace office {

/// The run-time error for an `errno` value met while working on the suite path `path`.
RuntimeError fileError(int systemError, std::string_view path);

/// The native names in a native folder; none when it cannot be read.
std::vector<std::string> nativeEntries(const std::string& folder);

/// Whether a name that is a symbolic link stands for the link itself or for the file that it leads to.
enum class Links { AsNamed, Followed };
/// Whether the open file still has the native name `native`, and has not been renamed or deleted meanwhile.
bool isNamed(int handle, const std::string& native, Links links = Links::AsNamed);

/// An open file. Every failure raises an error that names it.
class Descriptor {
public:
    /// `flags` and `permissions` are those of open(2).
    Descriptor(std::string_view path, int flags, unsigned permissions = 0666);
    /// Opens the native path `native`, but speaks of it as `path`.
    Descriptor(const std::string& native, std::string_view path, int flags, unsigned permissions);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int handle() const { return handle_; }
    const std::string& path() const { return path_; }

    std::int64_t size() const;
    void seek(std::int64_t offset) const;
    /// Up to `count` bytes; fewer only at the end of the file.
    std::string read(std::size_t count) const;
    void write(std::string_view bytes) const;
    void truncate(std::int64_t size) const;
    void flushToDisk() const;
    /// Waits a few seconds for other writers, then raises. The lock ends when the file is closed.
    void lockExclusively() const;

private:
    void check(bool succeeded) const;

    std::string path_;
    int handle_;
};

}  // namespace office

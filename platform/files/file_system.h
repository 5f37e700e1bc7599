#pragma once

// Whole files and folders, by suite path (see paths.h). Every failure raises an error that names the file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/date.h"

namespace office {

/// Whether an ordinary file has this name, which may hold wildcards. Never raises.
bool ExistFile(std::string_view path);
/// Never raises.
bool folderExists(std::string_view path);
/// Whether both paths lead to one existing file or folder, whatever links or spellings lead there. Never raises.
bool isSameEntry(std::string_view path, std::string_view other);

/// Names in alphabetical order without regard to case; hidden entries are left out.
std::vector<std::string> listFiles(std::string_view folder, std::string_view pattern = "*");
std::vector<std::string> listFolders(std::string_view folder);

std::int64_t fileSize(std::string_view path);
/// The day on which the file was last written.
Date fileDate(std::string_view path);

std::string readFile(std::string_view path);

/// A file's bytes as they were read, or none where there was no file.
using FileContent = std::optional<std::string>;
/// None where there is no file.
FileContent readFileIfAny(std::string_view path);

enum class Readers { Everyone, OwnerOnly };
/// Creates or replaces a file in one step: after a failure or a crash the old file is still whole.
void replaceFile(std::string_view path, std::string_view content, Readers readers = Readers::Everyone);
/// Replaces `path` as replaceFile does, once the file `dependent`, which describes the old content, is gone for good:
/// it is deleted after the new content is on disk and just before that takes the old one's place. So a failure leaves
/// both files as they were, and a crash leaves the old pair, or the old or the new content without `dependent`, never
/// the new content beside the old `dependent`.
void replaceFileDroppingFirst(std::string_view path, std::string_view content, std::string_view dependent);
/// Replaces the file as replaceFile does, but only while it still holds `expected` (none: while there is no file),
/// and answers whether it did. The file is locked from the last look at it to the rename, so that two writers who
/// both replace it this way never both replace the same content; a writer that takes no lock can still come between.
/// A name that is a symbolic link stays one, and the file that it leads to is replaced.
bool replaceFileIfUnchanged(std::string_view path, std::string_view content, const FileContent& expected);
/// Replaces `target` as replaceFile does.
void copyFile(std::string_view source, std::string_view target);

/// Never replaces a file that has the new name.
void renameFile(std::string_view path, std::string_view newPath);
/// Moves a file onto `target` in one step, replacing it.
void moveFileOver(std::string_view path, std::string_view target);
/// The name is taken literally: no wildcards.
void deleteFile(std::string_view path);
/// Does nothing when the folder is there already.
void makeFolder(std::string_view path);

}  // namespace office

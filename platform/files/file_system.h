#pragma once

// Whole files and folders, by suite path (see paths.h). Every failure raises an error that names the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/date.h"

namespace office {

/// Whether an ordinary file has this name, which may hold wildcards. Never raises.
bool ExistFile(std::string_view path);
/// Never raises.
bool folderExists(std::string_view path);

/// Names in alphabetical order without regard to case; hidden entries are left out.
std::vector<std::string> listFiles(std::string_view folder, std::string_view pattern = "*");
std::vector<std::string> listFolders(std::string_view folder);

std::int64_t fileSize(std::string_view path);
/// The day on which the file was last written.
Date fileDate(std::string_view path);

std::string readFile(std::string_view path);

enum class Readers { Everyone, OwnerOnly };
/// Creates or replaces a file in one step: after a failure or a crash the old file is still whole.
void replaceFile(std::string_view path, std::string_view content, Readers readers = Readers::Everyone);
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

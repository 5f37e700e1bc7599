#pragma once

// The programs hold, store and show paths with backslashes, as in "..\DEALS\4512.W", because "/" is a separator in
// their command lines and help topics. Drive "C:" and a leading "\" are the office folder, "Z:" is the machine's root,
// and any other path starts at the program's own folder, which is the current one.

#include <string>
#include <string_view>

namespace office {

inline constexpr std::string_view officeDrive = "C:";
inline constexpr std::string_view machineDrive = "Z:";

/// Makes the folder that holds the running program the current one. The folder above it is the office.
void enterProgramFolder();

/// The machine's own name for a path. Each component takes the spelling of the entry that matches it without regard to
/// case, where there is one. Raises for a drive that does not exist.
std::string nativePath(std::string_view path);
/// The reverse: an absolute native path as "C:\..." when it lies in the office, else as "Z:\...".
std::string suitePath(std::string_view native);
/// The path from its drive on, without "." and "..". Only a drive's root ends in "\".
std::string fullPath(std::string_view path);
/// A path given on a command line, in either form, as the programs hold it.
std::string pathFromCommandLine(std::string_view argument);

std::string joinPath(std::string_view folder, std::string_view name);
/// Everything up to and including the last "\".
std::string folderOf(std::string_view path);
std::string fileNameOf(std::string_view path);

/// Whether outside text (a stock number, say) can begin a file name that ends in `suffix`: without naming a folder or
/// a hidden file, changing the folder or matching other files, and without making the name too long for the file
/// system.
bool isSafeInFileName(std::string_view text, std::string_view suffix = {});
/// Matches "*" and "?" without regard to case; "*.*" matches every name.
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace office

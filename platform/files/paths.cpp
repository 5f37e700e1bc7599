#include "platform/files/paths.h"

#include <algorithm>
#include <filesystem>

#include "platform/files/descriptor.h"
#include "platform/runtime/encoding.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

namespace fs = std::filesystem;

fs::path currentFolder() {
    std::error_code failure;
    fs::path folder = fs::current_path(failure);
    if (failure) throw RuntimeError(ErrorCode::PathNotFound, ".");
    return folder;
}

fs::path officeFolder() {
    return currentFolder().parent_path();
}

bool hasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

fs::path startOf(std::string_view path) {
    if (!hasDrive(path)) return path.starts_with('\\') ? officeFolder() : currentFolder();
    if (equalIgnoringCase(path.substr(0, 2), officeDrive)) return officeFolder();
    if (equalIgnoringCase(path.substr(0, 2), machineDrive)) return "/";
    throw RuntimeError(ErrorCode::PathNotFound, path);
}

fs::path entryCalled(const fs::path& folder, std::string_view name) {
    std::error_code failure;
    fs::path exact = folder / toUtf8(name);
    if (fs::exists(fs::symlink_status(exact, failure))) return exact;
    for (const std::string& entry : nativeEntries(folder))
        if (equalIgnoringCase(fromUtf8(entry), name)) return folder / entry;
    return exact;
}

std::string withBackslashes(std::string_view path) {
    return replaceAll(path, "/", "\\");
}

}  // namespace

void enterProgramFolder() {
    std::error_code failure;
    const fs::path program = fs::read_symlink("/proc/self/exe", failure);
    if (!failure) fs::current_path(program.parent_path(), failure);
    if (failure) throw RuntimeError(ErrorCode::PathNotFound, fromUtf8(program.native()));
}

std::string nativePath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) throw RuntimeError(ErrorCode::PathNotFound);
    fs::path native = startOf(path);
    for (const std::string& name : split(withBackslashes(path.substr(hasDrive(path) ? 2 : 0)), '\\')) {
        if (name.empty() || name == ".") continue;
        native = name == ".." ? native.parent_path() : entryCalled(native, name);
    }
    return native;
}

std::string suitePath(std::string_view native) {
    const fs::path absolute = fs::path(native).lexically_normal();
    const fs::path inOffice = absolute.lexically_relative(officeFolder());
    const bool inside = !inOffice.empty() && *inOffice.begin() != "..";
    const fs::path rest = inside ? inOffice : absolute.relative_path();
    return joinPath(inside ? officeDrive : machineDrive, rest == "." ? "" : withBackslashes(fromUtf8(rest.native())));
}

std::string fullPath(std::string_view path) {
    return suitePath(nativePath(path));
}

std::string pathFromCommandLine(std::string_view argument) {
    return argument.starts_with('/') ? suitePath(toUtf8(argument)) : withBackslashes(argument);
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('\\')) path += '\\';
    return path.append(name);
}

std::string folderOf(std::string_view path) {
    return left(path, path.rfind('\\') + 1);
}

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('\\') + 1));
}

bool isSafeInFileName(std::string_view text, std::string_view suffix) {
    // The bytes of a name as the file system holds it, in UTF-8; the limit of every file system an office lies on.
    constexpr std::size_t longestName = 255;
    const auto isControl = [](unsigned char code) { return code < ' ' || code == 127; };
    // "." and ".." name folders, and every other name that begins with a dot is hidden from the lists of files.
    return !text.starts_with('.') && text.find_first_of("\\/:*?") == std::string_view::npos &&
           std::ranges::none_of(text, isControl) && toUtf8(std::string(text).append(suffix)).size() <= longestName;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;
    constexpr auto noStar = std::string_view::npos;
    std::size_t inName = 0;
    std::size_t inPattern = 0;
    std::size_t afterStar = noStar;
    std::size_t starEnd = 0;
    while (inName < name.size()) {
        const bool more = inPattern < pattern.size();
        if (more && pattern[inPattern] == '*') {
            afterStar = ++inPattern;
            starEnd = inName;
        } else if (more && (pattern[inPattern] == '?' || lower(pattern[inPattern]) == lower(name[inName]))) {
            ++inPattern;
            ++inName;
        } else if (afterStar != noStar) {
            inPattern = afterStar;
            inName = ++starEnd;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', inPattern) == std::string_view::npos;
}

}  // namespace office

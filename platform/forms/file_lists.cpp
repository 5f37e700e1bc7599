#include "platform/forms/file_lists.h"

#include <algorithm>
#include <utility>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/text.h"

namespace office {
namespace {

Design pickingOnly(Design design) {
    design.locked = true;
    return design;
}

}  // namespace

DriveList::DriveList(Container& container, const Design& design)
    : ComboBox(container, pickingOnly(design)), drive_(officeDrive) {
    setItems({std::string(officeDrive) + " [Office]", std::string(machineDrive) + " [This computer]"});
    pick(0);
    onClick("", [this] { setDrive(text()); });
}

void DriveList::setDrive(std::string_view drive) {
    const std::string wanted = upper(office::left(drive, 1)) + ":";
    if (wanted != officeDrive && wanted != machineDrive) throw RuntimeError(ErrorCode::PathNotFound, wanted);
    pick(wanted == officeDrive ? 0 : 1);
    if (std::exchange(drive_, wanted) != wanted) onChange.raise();
}

FolderList::FolderList(Container& container, const Design& design) : ListBox(container, design) {
    setPath(".");
    onDblClick("", [this] { setPath(std::string(highlightedPath())); });
}

void FolderList::setPath(std::string_view path) {
    const std::string opened = fullPath(path.ends_with(':') ? std::string(path) + "\\" : std::string(path));
    const std::vector<std::string> inside = listFolders(opened);

    constexpr std::size_t indent = 3;
    std::vector<std::string> lines;
    entries_.clear();
    for (const std::string& part : split(opened, '\\')) {
        if (part.empty()) continue;
        entries_.push_back(entries_.empty() ? part + "\\" : joinPath(entries_.back(), part));
        lines.push_back(blanks(indent * lines.size()) + (lines.empty() ? entries_.back() : part));
    }
    const std::size_t depth = lines.size();
    for (const std::string& folder : inside) {
        entries_.push_back(joinPath(opened, folder));
        lines.push_back(blanks(indent * depth) + folder);
    }
    setItems(lines);
    pick(static_cast<int>(depth) - 1);
    if (std::exchange(path_, opened) != opened) onChange.raise();
}

const std::string& FolderList::highlightedPath() const {
    return listIndex() == none ? path_ : entries_.at(listIndex());
}

bool FolderList::takeKey(const Key& key) {
    if (key.code == keys::enter) onDblClick.raise();
    return key.code == keys::enter;
}

void FileList::list(std::string_view path, std::string_view pattern) {
    const std::vector<std::string> patterns = split(pattern, ';');
    std::vector<std::string> names = listFiles(path);
    std::erase_if(names, [&](const std::string& name) {
        return std::ranges::none_of(patterns, [&](const std::string& one) { return matchesPattern(name, trim(one)); });
    });
    setItems(std::move(names));
    path_ = path;
    pattern_ = pattern;
}

}  // namespace office

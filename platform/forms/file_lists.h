#pragma once

// Lists of the drives, folders and files that paths.h describes. A path that cannot be opened raises an error and
// leaves the list as it was.

#include "platform/forms/lists.h"

namespace office {

/// Change runs when the drive changes, by the user or by setDrive.
class DriveList : public ComboBox {
public:
    DriveList(Container& container, const Design& design);

    /// "C:"
    const std::string& drive() const { return drive_; }
    /// Only the first letter counts.
    void setDrive(std::string_view drive);

private:
    std::string drive_;
};

/// Shows the open folder beneath those that hold it and above those that it holds. A double click or Enter opens an
/// entry. Change runs when the open folder changes.
class FolderList : public ListBox {
public:
    FolderList(Container& container, const Design& design);

    /// In full; only a drive's root ends in "\".
    const std::string& path() const { return path_; }
    /// A bare drive ("Z:") opens its root.
    void setPath(std::string_view path);
    const std::string& highlightedPath() const;
    void refresh() { setPath(std::string(path_)); }

private:
    bool takeKey(const Key& key) override;

    std::string path_;
    std::vector<std::string> entries_;
};

/// The names of a folder's files, in alphabetical order. It is empty until it is given a folder.
class FileList : public ListBox {
public:
    using ListBox::ListBox;

    const std::string& path() const { return path_; }
    const std::string& pattern() const { return pattern_; }
    /// Several patterns are parted by ";".
    void list(std::string_view path, std::string_view pattern = "*.*");
    void refresh() { list(std::string(path_), std::string(pattern_)); }

private:
    std::string path_;
    std::string pattern_;
};

}  // namespace office

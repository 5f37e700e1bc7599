#pragma once

// A file that another program writes and that is taken in and removed here, as a post file. It is claimed before it is
// read: renamed to a hidden name of the claim's own in the same folder, so that a file written under its name meanwhile
// is never touched, and locked, so that the claim of a process that has ended is known as abandoned and given back.

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/descriptor.h"
#include "platform/files/item_reader.h"

namespace office {

class ClaimedFile {
public:
    /// Raises FileNotFound when no file has the name, and FileAlreadyOpen when another claim is being made on it.
    explicit ClaimedFile(std::string_view path);
    /// A claim that has not ended is given back.
    ~ClaimedFile();
    ClaimedFile(const ClaimedFile&) = delete;
    ClaimedFile& operator=(const ClaimedFile&) = delete;

    /// The items that the file held when it was claimed; errors call it by its path.
    ItemReader& reader() { return *reader_; }

    /// Removes the file, all of which has been taken in, unless it holds more than was read (a writer that had it open
    /// went on writing): then it is given back whole. Answers where it was given back, or none. Raises when it cannot
    /// be removed, and gives it back, or, once it is removed, when what was written to it meanwhile cannot be kept.
    std::optional<std::string> remove();
    bool removed() const { return removed_; }
    /// Puts the file back under its name, or, where another file has taken that meanwhile, under the first free name
    /// that adds a number to it ("VEQ-2.PST"). Answers the suite path.
    std::string giveBack();

private:
    std::string path_;
    std::string claimPath_;
    std::optional<Descriptor> file_;
    std::optional<ItemReader> reader_;
    bool ended_ = false;
    bool removed_ = false;
};

/// Gives back, where the name is free, the claims on `path` that ended processes left. Answers whether it gave one
/// back. Never raises.
bool giveBackAbandonedClaims(std::string_view path);

}  // namespace office

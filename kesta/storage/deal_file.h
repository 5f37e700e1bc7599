#pragma once

// A deal file is eleven lines of quoted items; deal_layout.cpp lists them.

#include <string>
#include <string_view>

#include "kesta/storage/stored_deal.h"
#include "platform/runtime/message.h"

namespace office::kesta {

/// The title under which whatever is wrong with a deal file is reported.
inline constexpr char recallTitle[] = "RECALL DEAL";

/// A deal file as the desk stored or recalled it: where, and every byte that it then held. The desk's own file is its
/// own only while it still is so; another desk may have replaced it, renamed it, or deleted it and stored another.
struct KeptFile {
    std::string path;
    std::string content;
    /// The file was there but could not be read, and `content` says nothing.
    bool unreadable = false;

    bool operator==(const KeptFile&) const = default;
};

/// Reads the whole file. Raises when it cannot be read.
KeptFile keepFile(std::string_view path);
/// As keepFile, but a file that cannot be read, or is not there, is kept as unreadable.
KeptFile keepFileAsFound(std::string_view path);
/// Whether the file at `path` is `kept`, and still holds what it held; one kept as unreadable is as kept while it is
/// there and still cannot be read. Never raises.
bool isStillAsKept(const KeptFile& kept, std::string_view path);

/// Creates or replaces the file in one step, and answers it as written.
KeptFile writeDealFile(std::string_view path, StoredDeal stored);

/// Raises when the file cannot be read, or lacks items that every deal file has. A single damaged item does not cost
/// the whole deal: it gives a message and stays as in a blank deal.
StoredDeal readDealFile(std::string_view path, Messages& messages);
/// readDealFile of the bytes that the file held.
StoredDeal readDeal(const KeptFile& file, Messages& messages);

}  // namespace office::kesta

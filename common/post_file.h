#pragma once

// The post file VEQ.PST, which another program writes while the inventory and the log may take it in at any moment.

#include <functional>
#include <string>
#include <string_view>

#include "platform/files/item_reader.h"

namespace office {

/// Stores the records that the reader gives and answers how many of them it could not store.
using PostFileStore = std::function<std::size_t(ItemReader& file)>;

/// Takes in the post file at `path` and removes it once every record in it is stored, but never what has been written
/// to it meanwhile: the file is claimed before it is read, so a new one stays untouched, and the claimed file is kept
/// when it holds more than was read or a record that could not be stored. A file that an import cut short left claimed
/// is given back at the end, once the name is free. `record` names one record ("VEHICLE").
/// Answers what the user has to know beyond the records' own failures, or nothing.
std::string importPostFile(std::string_view path, std::string_view record, const PostFileStore& store);

}  // namespace office

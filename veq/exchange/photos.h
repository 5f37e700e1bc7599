#pragma once

// The dealer puts each vehicle's photo into the photo folder, named after its stock number. The pages go there too.

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/progress.h"

namespace office::veq {

/// The path of a file in the photo folder.
std::string photoPath(std::string_view name);

/// The ".jpg" files, in small letters. A name that could lead to another file, or match several, is left out.
std::vector<std::string> listPhotos();

/// Deletes the photos and pages of stock numbers that the inventory no longer holds; thumbnails stay. Deletes nothing
/// unless the inventory can be read. A file that cannot be deleted is skipped, and raises at the end.
void CleanUpPhotos(const Progress& progress);

}  // namespace office::veq

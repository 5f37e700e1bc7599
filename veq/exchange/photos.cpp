#include "veq/exchange/photos.h"

#include <set>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "veq/exchange/web_pages.h"
#include "veq/records/inventory.h"

namespace office::veq {
namespace {

constexpr std::string_view photoFolder = ".\\photo";

std::vector<std::string> namesNoLongerInStock() {
    std::set<std::string> inStock;
    for (const Row& vehicle : openInventory().rows({.fields = {"StkNbr"}})) inStock.insert(pageNameOf(vehicle));

    std::vector<std::string> names;
    for (const std::string& photo : listPhotos()) {
        const std::string name = before(photo, ".");
        if (!inStock.contains(trimRight(name))) names.push_back(name);
    }
    return names;
}

}  // namespace

std::string photoPath(std::string_view name) {
    return joinPath(photoFolder, name);
}

std::vector<std::string> listPhotos() {
    std::vector<std::string> photos;
    for (const std::string& file : listFiles(photoFolder, "*.jpg")) {
        if (isSafeInFileName(file)) photos.push_back(lower(file));
    }
    return photos;
}

void CleanUpPhotos(const Progress& progress) {
    const std::vector<std::string> names = namesNoLongerInStock();
    SkippedSteps deletions;
    std::size_t done = 0;
    for (const std::string& name : names) {
        progress(done++, names.size());
        deletions.attempt([&] { deleteFile(photoPath(name + ".jpg")); });
        const std::string page = photoPath(name + ".htm");
        if (ExistFile(page)) deletions.attempt([&] { deleteFile(page); });
    }
    deletions.raiseLastFailure();
}

}  // namespace office::veq

#include "veq/records/rebuild.h"

#include <optional>

#include "platform/files/file_system.h"
#include "veq/records/inventory.h"

namespace office::veq {
namespace {

constexpr std::string_view compactedCopy = "VEQDATAO.mdb";

std::string outcome(const std::string& words) {
    return "Database " + std::string(DbPath) + " " + words;
}

}  // namespace

Messages rebuildInventory() {
    if (!ExistFile(DbPath)) return {{"NO DATA FILES TO REBUILD"}};

    std::optional<SoleAccess> inventory;
    if (const auto error = failureOf([&] { inventory.emplace(DbPath).repair(); }))
        return {{error->description() + "\r" + outcome("NOT REPAIRED")}};

    const std::string progress = outcome("REPAIRED") + "\r\r";
    if (const auto error = failureOf([&] { inventory->compactInto(compactedCopy); }))
        return {{progress + error->description() + "\r" + outcome("NOT COMPACTED")}};

    Messages messages = {{progress + outcome("Compacted")}};
    if (const auto error = failureOf([&] { inventory->replaceWith(compactedCopy); })) {
        messages.push_back({error->description() + "\rREBUILD NOT COMPLETED\rSOME ONE MAY BE RUNNING INVENTORY"});
        failureOf([] { deleteFile(compactedCopy); });
    }
    return messages;
}

}  // namespace office::veq

#include "veq/records/rebuild.h"

#include <optional>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "veq/records/inventory.h"

namespace office::veq {
namespace {

constexpr std::string_view compactedCopy = "VEQDATAO.mdb";

std::string outcome(const std::string& words) {
    return "Database " + std::string(DbPath) + " " + words;
}

/// The user can tell whether the units of the last finished rebuild will do, where the program cannot.
std::string adviceOnTheCopy(const RuntimeError& error) {
    if (!(error.is(ErrorCode::DatabaseDamaged) || error.is(ErrorCode::NotADatabase)) || !ExistFile(compactedCopy))
        return "";
    const std::string copy(compactedCopy);
    const std::string inventory = fileNameOf(DbPath);
    return "\r\r" + copy + " IS LEFT FROM A REBUILD\rTHAT DID NOT FINISH, AND HOLDS\rTHE UNITS AS THEY WERE THEN.\r" +
           "TO USE IT, MOVE " + inventory + "\rTO ANOTHER FOLDER AND RENAME\r" + copy + " TO " + inventory + ".";
}

}  // namespace

void finishInterruptedRebuild() {
    if (ExistFile(compactedCopy)) SoleAccess(DbPath).finishInterruptedReplace(compactedCopy, inventoryTable());
}

Messages rebuildInventory() {
    // A copy whose inventory has gone is the inventory.
    if (!ExistFile(DbPath)) failureOf(finishInterruptedRebuild);
    if (!ExistFile(DbPath)) return {{"NO DATA FILES TO REBUILD"}};

    std::optional<SoleAccess> inventory;
    const auto repair = [&] {
        // Another program's table is left as its file would be, which opening it as the inventory reports.
        openInventory();
        inventory.emplace(DbPath).repair();
    };
    if (const auto error = failureOf(repair))
        return {{error->description() + "\r" + outcome("NOT REPAIRED") + adviceOnTheCopy(*error)}};

    const std::string progress = outcome("REPAIRED") + "\r\r";
    const auto compact = [&] {
        inventory->finishInterruptedReplace(compactedCopy, inventoryTable());
        inventory->compactInto(compactedCopy);
    };
    if (const auto error = failureOf(compact))
        return {{progress + error->description() + "\r" + outcome("NOT COMPACTED") + adviceOnTheCopy(*error)}};

    Messages messages = {{progress + outcome("Compacted")}};
    if (const auto error = failureOf([&] { inventory->replaceWith(compactedCopy); })) {
        messages.push_back({error->description() + "\rREBUILD NOT COMPLETED\rSOME ONE MAY BE RUNNING INVENTORY"});
        failureOf([] { deleteFile(compactedCopy); });
    }
    return messages;
}

}  // namespace office::veq

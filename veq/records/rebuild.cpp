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

/// Whatever holds the copy's name and is not a copy that the rebuild left is the user's to look at.
std::string adviceOnWhatIsInTheWay(const RuntimeError& error) {
    const std::string copy(compactedCopy);
    return "\r\r" + error.description() + "\r" + copy + " IS NOT A COPY THAT THE\rREBUILD CAN USE OR DELETE.\r" +
           "MOVE IT TO ANOTHER FOLDER OR\rRENAME IT, AND REBUILD AGAIN.";
}

}  // namespace

void finishInterruptedRebuild() {
    if (ExistFile(compactedCopy)) SoleAccess(DbPath).finishInterruptedReplace(compactedCopy, inventoryTable());
}

Messages rebuildInventory() {
    // A copy of ours whose inventory has gone is the inventory.
    if (!ExistFile(DbPath)) {
        const auto inTheWay = failureOf(finishInterruptedRebuild);
        if (!ExistFile(DbPath))
            return {{"NO DATA FILES TO REBUILD" + (inTheWay ? adviceOnWhatIsInTheWay(*inTheWay) : "")}};
    }

    std::optional<SoleAccess> inventory;
    const auto repair = [&] {
        // Another program's table is left as its file would be, which opening it as the inventory reports.
        openInventory();
        inventory.emplace(DbPath).repair();
    };
    if (const auto error = failureOf(repair))
        return {{error->description() + "\r" + outcome("NOT REPAIRED") + adviceOnTheCopy(*error)}};

    const std::string progress = outcome("REPAIRED") + "\r\r";
    // The inventory has just proved sound and ours, so what stops this is the copy.
    if (const auto error = failureOf([&] { inventory->finishInterruptedReplace(compactedCopy, inventoryTable()); }))
        return {{progress + outcome("NOT COMPACTED") + adviceOnWhatIsInTheWay(*error)}};
    if (const auto error = failureOf([&] { inventory->compactInto(compactedCopy); }))
        return {{progress + error->description() + "\r" + outcome("NOT COMPACTED") + adviceOnTheCopy(*error)}};

    Messages messages = {{progress + outcome("Compacted")}};
    if (const auto error = failureOf([&] { inventory->replaceWith(compactedCopy); })) {
        messages.push_back({error->description() + "\rREBUILD NOT COMPLETED\rSOME ONE MAY BE RUNNING INVENTORY"});
        failureOf([] { deleteFile(compactedCopy); });
    }
    return messages;
}

}  // namespace office::veq

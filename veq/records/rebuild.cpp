#include "veq/records/rebuild.h"

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "veq/records/inventory.h"

namespace office::veq {
namespace {

std::string outcome(const std::string& words) {
    return "Database " + std::string(DbPath) + " " + words;
}

/// What is said first of a copy that is damaged or no database at all.
std::string damagedCopyIsLeft() {
    return std::string(compactedCopy) +
           " IS LEFT FROM A REBUILD\rTHAT DID NOT FINISH, AND MAY HOLD\rTHE ONLY COPY OF THE UNITS, BUT\r";
}

/// The user can tell whether the units of the last finished rebuild will do, where the program cannot; but a copy
/// that cannot be read will not do either, and an empty one or another program's holds no units. One that cannot be
/// read just now is offered as it stands.
std::string adviceOnTheCopy(const RuntimeError& error) {
    if (!(error.is(ErrorCode::DatabaseDamaged) || error.is(ErrorCode::NotADatabase)) || !ExistFile(compactedCopy))
        return "";
    std::optional<DatabaseContent> content;
    failureOf([&] { content = contentOf(compactedCopy, inventoryTable()); });
    if (content == DatabaseContent::Unsound)
        return "\r\r" + damagedCopyIsLeft() + "IT CANNOT BE READ EITHER. HAVE\rBOTH FILES REPAIRED.";
    if (content && content != DatabaseContent::Own) return "";
    const std::string copy(compactedCopy);
    const std::string inventory = fileNameOf(DbPath);
    return "\r\r" + copy + " IS LEFT FROM A REBUILD\rTHAT DID NOT FINISH, AND HOLDS\rTHE UNITS AS THEY WERE THEN.\r" +
           "TO USE IT, MOVE " + inventory + "\rTO ANOTHER FOLDER AND RENAME\r" + copy + " TO " + inventory + ".";
}

/// Another program's database, a copy with other rows, or a folder: what the rebuild will neither take nor delete.
bool standsInTheWay(const RuntimeError& error) {
    return error.is(ErrorCode::NotADatabase) || error.is(ErrorCode::FileAlreadyExists) ||
           error.is(ErrorCode::PathAccess);
}

/// The copy is there but is damaged or no database at all, and may still be the only file that holds the units.
bool isDamagedCopy(const RuntimeError& error) {
    return error.is(ErrorCode::DatabaseDamaged) && error.subject() == compactedCopy;
}

std::string adviceOnADamagedCopy(bool inventoryIsThere) {
    return damagedCopyIsLeft() + "IT CANNOT BE READ. HAVE IT REPAIRED,\rOR MOVE IT TO ANOTHER FOLDER\r" +
           (inventoryIsThere ? "AND REBUILD AGAIN." : "TO START AN EMPTY INVENTORY.");
}

/// Whatever stands in the copy's way is the user's to look at. A copy that cannot be read now is left for another
/// try, and a damaged one for the user to repair, for either may be the only file that holds the units.
std::string leftCopyAfter(const RuntimeError& error, bool inventoryIsThere) {
    const std::string copy(compactedCopy);
    if (isDamagedCopy(error)) return error.description() + "\r" + adviceOnADamagedCopy(inventoryIsThere);
    if (!standsInTheWay(error)) return error.description() + "\r" + copy + " CANNOT BE READ NOW.\rTRY AGAIN LATER.";
    return error.description() + "\r" + copy + " IS NOT A COPY THAT THE\rREBUILD CAN USE OR DELETE.\r" +
           "MOVE IT TO ANOTHER FOLDER OR\rRENAME IT, AND REBUILD AGAIN.";
}

}  // namespace

std::optional<std::string> finishInterruptedRebuild() {
    if (!ExistFile(compactedCopy) && !folderExists(compactedCopy)) return std::nullopt;
    const bool inventoryIsThere = ExistFile(DbPath);
    const auto failure =
        failureOf([] { SoleAccess(DbPath).finishInterruptedReplace(compactedCopy, inventoryTable()); });
    if (!failure) return std::nullopt;
    if (!inventoryIsThere) return leftCopyAfter(*failure, false);
    // Beside the inventory, a copy that cannot be read now waits for the next try, and the record window reports an
    // inventory that cannot be opened, whose error may look like the copy's.
    if (!(standsInTheWay(*failure) || isDamagedCopy(*failure)) || failureOf([] { openInventory(); }))
        return std::nullopt;
    return leftCopyAfter(*failure, true);
}

Messages rebuildInventory() {
    // A copy of ours whose inventory has gone is the inventory.
    if (!ExistFile(DbPath)) {
        const auto leftCopy = finishInterruptedRebuild();
        if (!ExistFile(DbPath)) return {{"NO DATA FILES TO REBUILD" + (leftCopy ? "\r\r" + *leftCopy : "")}};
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
        return {{progress + outcome("NOT COMPACTED") + "\r\r" + leftCopyAfter(*error, true)}};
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

#include "veq/records/start_up.h"

#include "platform/files/file_system.h"
#include "veq/records/inventory.h"
#include "veq/records/rebuild.h"

namespace office::veq {

Messages startUp(Settings& settings) {
    Messages messages;
    const auto leftCopy = finishInterruptedRebuild();
    if (leftCopy) messages.push_back({leftCopy->words, "MAIN", Icon::Critical});
    // A copy that could not be read may hold the only vehicles, and takes the inventory's place only while there is
    // none.
    if (!ExistFile(DbPath) && !(leftCopy && leftCopy->unread)) {
        if (const auto error = failureOf([] { CreateVeqDb(DbPath); }))
            messages.push_back(errorMessage("MAKE DB FILE", *error));
    }
    CheckDbSchema();

    SkippedSteps skipped;
    settings = loadSettings(skipped);
    if (skipped.lastFailure()) messages.push_back(errorMessage("MAIN", *skipped.lastFailure()));
    return messages;
}

}  // namespace office::veq

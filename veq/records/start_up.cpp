#include "veq/records/start_up.h"

#include "platform/files/file_system.h"
#include "veq/records/inventory.h"
#include "veq/records/rebuild.h"

namespace office::veq {

Messages startUp(Settings& settings) {
    Messages messages;
    if (const auto leftCopy = finishInterruptedRebuild()) messages.push_back({*leftCopy, "MAIN", Icon::Critical});
    // What is left of the copy has just been told.
    if (!ExistFile(DbPath) && copiesThatMayHoldRows({std::string(compactedCopy)}, inventoryTable()).empty()) {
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

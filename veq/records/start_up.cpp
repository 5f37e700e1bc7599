#include "veq/records/start_up.h"

#include "platform/files/file_system.h"
#include "veq/records/inventory.h"
#include "veq/records/rebuild.h"

namespace office::veq {

Messages startUp(Settings& settings) {
    // Silently: the record window reports an inventory that cannot be read, and the rebuild says what to do.
    failureOf(finishInterruptedRebuild);
    Messages messages;
    if (!ExistFile(DbPath)) {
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

#include "kesta/storage/deal_status.h"

#include "platform/files/file_system.h"

namespace office::kesta {

void markDeal(Deal& deal, DealStatus status, KeptFile& ownFile) {
    deal.DealStat = deal.LseDealStat = letterOf(status);

    const DealName marked{dealFolder, trimRight(deal.Sale1.StkNbr), status};
    for (const DealStatus former : statuses) {
        const DealName file = marked.with(former);
        if (former == status || !file.exists() || !isStillAsKept(ownFile, file.path())) continue;
        renameFile(file.path(), marked.path());
        ownFile.path = marked.path();
        return;
    }
}

}  // namespace office::kesta

#include "kesta/storage/deal_status.h"

#include "platform/files/file_system.h"

namespace office::kesta {

void markDeal(Deal& deal, DealStatus status, std::string& openFile) {
    deal.DealStat = deal.LseDealStat = letterOf(status);

    const DealName marked{dealFolder, trimRight(deal.Sale1.StkNbr), status};
    for (const DealStatus former : statuses) {
        const DealName file = marked.with(former);
        if (former == status || !file.exists()) continue;
        const bool isOpenFile = namesFile(openFile, file.path());
        renameFile(file.path(), marked.path());
        if (isOpenFile) openFile = marked.path();
        return;
    }
}

}  // namespace office::kesta

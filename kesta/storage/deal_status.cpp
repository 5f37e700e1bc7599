#include "kesta/storage/deal_status.h"

#include "platform/files/file_system.h"
#include "platform/files/paths.h"

namespace office::kesta {
namespace {

std::string letterOf(DealStatus status) {
    return {static_cast<char>(status)};
}

/// One file can be spelt in many ways: relative or from either drive, and in any case.
bool namesFile(std::string_view path, std::string_view file) {
    return ExistFile(path) && nativePath(fullPath(path)) == nativePath(fullPath(file));
}

}  // namespace

void markDeal(Deal& deal, DealStatus status, std::string& openFile) {
    deal.DealStat = deal.LseDealStat = letterOf(status);

    const std::string stockNumber = trimRight(deal.Sale1.StkNbr);
    if (!isSafeInFileName(stockNumber)) return;
    const auto fileOf = [&](DealStatus extension) { return dealFolder + stockNumber + "." + letterOf(extension); };

    for (const DealStatus former : {DealStatus::Working, DealStatus::Recapped, DealStatus::Finalized}) {
        if (former == status || !ExistFile(fileOf(former))) continue;
        const bool isOpenFile = namesFile(openFile, fileOf(former));
        renameFile(fileOf(former), fileOf(status));
        if (isOpenFile) openFile = fileOf(status);
        return;
    }
}

}  // namespace office::kesta

#include "kesta/foundation/dealer.h"

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"

namespace office::kesta {
namespace {

constexpr std::string Dealer::*identityItems[] = {&Dealer::DlrName, &Dealer::DlrAddr, &Dealer::DlrCity,
                                                  &Dealer::DlrStZip, &Dealer::DlrPhone};

}  // namespace

void SetDealerInfo(int index, Dealer& dealer, Messages& messages) {
    if (index != ownDealer && index != noDealer) return;
    for (const auto item : identityItems) (dealer.*item).clear();
    if (index == noDealer || !ExistFile(dealerFile)) return;

    const auto failure = failureOf([&] {
        ItemReader file = ItemReader::open(dealerFile);
        for (const auto item : identityItems) file.read(dealer.*item);
    });
    if (failure) messages.push_back(errorMessage("SET DEALER INFO", *failure));
}

}  // namespace office::kesta

#include "kesta/storage/deal_file.h"

#include "kesta/storage/deal_layout.h"
#include "platform/files/file_system.h"
#include "platform/files/record_layout.h"

namespace office::kesta {
namespace {

void walkDeal(const DealLayout& layout, bool typedPremiums, auto& file) {
    for (const Items& line : layout.lines) {
        file.items(line);
        if (&line != &layout.lines.back()) file.endLine();
    }
    for (const Items& group : layout.additions) file.laterGroup().items(group);
    file.optionalGroup(typedPremiums).items(layout.typedPremiums);
}

}  // namespace

void writeDealFile(std::string_view path, StoredDeal stored) {
    const DealLayout layout(stored);
    LayoutWriter file;
    walkDeal(layout, stored.checks.chkInputPrem, file);
    replaceFile(path, file.endLine().content());
}

StoredDeal readDealFile(std::string_view path, Messages& messages) {
    ItemReader file = ItemReader::open(path);
    StoredDeal stored;
    // In the days of the shorter files the initial fee was always financed.
    stored.deal.LseIFFin = true;

    // A file that ends before its eleven lines do is cut off; one that ends inside a later group is only damaged.
    Messages damage;
    LayoutReader reader(file, [&damage](const auto& readItem, bool inLaterGroup) {
        const auto failure = failureOf(readItem);
        if (!failure) return;
        if (failure->is(ErrorCode::InputPastEnd) && !inLaterGroup) throw RuntimeError(*failure);
        damage.push_back(errorMessage(recallTitle, *failure));
    });
    walkDeal(DealLayout(stored), stored.checks.chkInputPrem, reader);
    stored.deal.FinMode = !stored.deal.LseMode;

    messages.insert(messages.end(), damage.begin(), damage.end());
    return stored;
}

}  // namespace office::kesta

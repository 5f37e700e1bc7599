#include "kesta/storage/deal_file.h"

#include "kesta/storage/deal_layout.h"
#include "platform/files/file_system.h"

namespace office::kesta {
namespace {

void write(const Items& items, QuotedWriter& file) {
    for (const Item& item : items) item.write(file);
}

void read(const Items& items, ItemReader& file, Messages& messages) {
    for (const Item& item : items) {
        const auto failure = failureOf([&] { item.read(file); });
        if (!failure) continue;
        if (failure->is(ErrorCode::InputPastEnd)) throw RuntimeError(*failure);
        messages.push_back(errorMessage(recallTitle, *failure));
    }
}

/// Only a file that ends inside a group is damaged.
void readIfPresent(const Items& group, ItemReader& file, Messages& messages) {
    if (file.onlyBlankLinesLeft()) return;
    if (const auto failure = failureOf([&] { read(group, file, messages); }))
        messages.push_back(errorMessage(recallTitle, *failure));
}

}  // namespace

void writeDealFile(std::string_view path, StoredDeal stored) {
    const DealLayout layout(stored);
    QuotedWriter file;
    for (const Items& line : layout.lines) {
        write(line, file);
        if (&line != &layout.lines.back()) file.endLine();
    }
    for (const Items& group : layout.additions) write(group, file);
    if (stored.checks.chkInputPrem) write(layout.typedPremiums, file);
    replaceFile(path, file.endLine().content());
}

StoredDeal readDealFile(std::string_view path, Messages& messages) {
    ItemReader file = ItemReader::open(path);
    StoredDeal stored;
    // In the days of the shorter files the initial fee was always financed.
    stored.deal.LseIFFin = true;

    const DealLayout layout(stored);
    Messages damage;
    for (const Items& line : layout.lines) read(line, file, damage);
    for (const Items& group : layout.additions) readIfPresent(group, file, damage);
    readIfPresent(layout.typedPremiums, file, damage);
    stored.deal.FinMode = !stored.deal.LseMode;

    messages.insert(messages.end(), damage.begin(), damage.end());
    return stored;
}

}  // namespace office::kesta

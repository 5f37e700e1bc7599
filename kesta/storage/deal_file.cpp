#include "kesta/storage/deal_file.h"

#include "kesta/storage/deal_layout.h"
#include "kesta/storage/deal_name.h"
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

KeptFile keepFile(std::string_view path) {
    return {std::string(path), readFile(path)};
}

KeptFile keepFileAsFound(std::string_view path) {
    KeptFile kept{std::string(path), {}};
    if (failureOf([&] { kept = keepFile(path); })) kept.unreadable = true;
    return kept;
}

bool isStillAsKept(const KeptFile& kept, std::string_view path) {
    if (!namesFile(kept.path, path)) return false;
    std::string content;
    const auto failure = failureOf([&] { content = readFile(path); });
    if (kept.unreadable) return failure && !failure->is(ErrorCode::FileNotFound);
    return !failure && content == kept.content;
}

KeptFile writeDealFile(std::string_view path, StoredDeal stored) {
    const DealLayout layout(stored);
    LayoutWriter file;
    walkDeal(layout, stored.checks.chkInputPrem, file);
    KeptFile written{std::string(path), file.endLine().content()};
    replaceFile(path, written.content);
    return written;
}

StoredDeal readDealFile(std::string_view path, Messages& messages) {
    return readDeal(keepFile(path), messages);
}

StoredDeal readDeal(const KeptFile& kept, Messages& messages) {
    ItemReader file(kept.content, kept.path);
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

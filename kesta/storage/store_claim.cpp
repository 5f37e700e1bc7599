#include "kesta/storage/store_claim.h"

#include <algorithm>

#include "kesta/storage/deal_store.h"

namespace office::kesta {

StoreClaim::StoreClaim(KeptFile ownFile, StoreQuestions questions)
    : own_(std::move(ownFile)), questions_(std::move(questions)) {}

bool StoreClaim::mayOverwrite(const DealName& name) {
    // What the question shows is taken before it is asked.
    const std::vector<KeptFile> standing = anotherDealsFiles(name, {});
    if (standing.empty()) return true;
    if (!questions_.agrees({"OVER-WRITE EXISTING DEAL"}, false)) return false;
    letGo_.insert(letGo_.end(), standing.begin(), standing.end());
    return true;
}

bool StoreClaim::mayReplaceOthers(const DealName& name) {
    for (std::vector<KeptFile> others = othersUnder(name); !others.empty(); others = othersUnder(name)) {
        bool logged = false;
        // A log that cannot be read says nothing of the deal.
        failureOf([&] { logged = questions_.isLogged(name.stockNumber); });
        if (!questions_.agrees(anotherDealQuestion(name, others, logged), true)) return false;
        letGo_.insert(letGo_.end(), others.begin(), others.end());
    }
    return true;
}

std::vector<KeptFile> StoreClaim::othersUnder(const DealName& name) const {
    return anotherDealsFiles(name, filesThatMayGo());
}

bool StoreClaim::mayGo(std::string_view path) const {
    return std::ranges::any_of(filesThatMayGo(), [&](const KeptFile& kept) { return isStillAsKept(kept, path); });
}

std::vector<KeptFile> StoreClaim::filesThatMayGo() const {
    std::vector<KeptFile> files = letGo_;
    files.push_back(own_);
    return files;
}

}  // namespace office::kesta

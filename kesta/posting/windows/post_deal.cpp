#include "kesta/posting/windows/post_deal.h"

#include "kesta/posting/posting_file.h"
#include "kesta/storage/windows/recall.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {
namespace {

/// The second trade's part of the cash value, zero without one. None: the user does not want to post.
std::optional<Currency> confirmPosting(const Deal& deal) {
    if (hasSecondTrade(deal)) {
        const std::string answer = inputBox(secondTradeQuestion(deal), "POST DEAL", "0").value_or("");
        if (!answer.empty()) return Currency::fromText(answer);
    } else if (ask({"POST DEAL"}, Buttons::OkCancel) == Answer::Ok) {
        return Currency();
    }
    return std::nullopt;
}

/// Repeats a step for as long as its file is in use and the user wants to. Answers whether it was done.
bool whenFileIsFree(const std::function<void()>& step) {
    while (const auto failure = failureOf(step)) {
        if (!failure->is(ErrorCode::FileAlreadyOpen)) throw RuntimeError(*failure);
        if (ask({"FILE ALREADY OPEN! TRY AGAIN"}, Buttons::OkCancel) != Answer::Ok) return false;
    }
    return true;
}

void post(const Deal& deal) {
    StoreClaim claim = worksheet().claim();
    const std::optional<Currency> secondTradeAcv = confirmPosting(deal);
    if (!secondTradeAcv || !storeNumberedDeal(claim)) return;

    bool isNew = false;
    if (!whenFileIsFree([&] { isNew = appendPosting(deal, *secondTradeAcv); })) return;
    if (isNew) {
        whenFileIsFree([] { worksheet().markDeal(DealStatus::Finalized); });
    } else {
        showMessage({"RECORD ALREADY EXISTS! CAN'T POST RECORD"});
    }
}

}  // namespace

void PostDeal() {
    if (canBePosted(KSFlags.deal)) trapped("DO POST DEAL", [] { post(KSFlags.deal); });
}

}  // namespace office::kesta

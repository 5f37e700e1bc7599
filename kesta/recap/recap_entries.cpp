#include "kesta/recap/recap_entries.h"

#include "kesta/calc/entries.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

constexpr std::string_view percentPicture = "##0.00";

/// Calls `use` with the box's variable and its picture.
auto withVariable(auto& deal, const DealSide& side, int box, const auto& use) {
    using namespace recap_box;
    auto& recap = deal.*side.Recap;
    switch (box) {
        case BuyRate:
            return side.Recap == leaseSide.Recap ? use(deal.LseBuyRate, leaseRatePicture(deal))
                                                 : use(deal.BuyRate, ratePicture);
        case Acv: return use(recap.Acv, moneyPicture);
        case Invoice: return use(recap.Invoice, moneyPicture);
        case Pack: return use(recap.Pack, moneyPicture);
        case AddCostDesc1: return use(recap.AddCosts[1].Desc, "");
        case AddCost1: return use(recap.AddCosts[1].Amt, moneyPicture);
        case AddCostDesc2: return use(recap.AddCosts[2].Desc, "");
        case AddCost2: return use(recap.AddCosts[2].Amt, moneyPicture);
        case AddCostDesc3: return use(recap.AddCosts[3].Desc, "");
        case AddCost3: return use(recap.AddCosts[3].Amt, moneyPicture);
        case Comm1Pct: return use(recap.Comm1Pct, percentPicture);
        case Comm1: return use(recap.Comm1, moneyPicture);
        case Comm2Pct: return use(recap.Comm2Pct, percentPicture);
        case Comm2: return use(recap.Comm2, moneyPicture);
        case ASMPct: return use(recap.ASMPct, percentPicture);
        case ASMComm: return use(recap.ASMComm, moneyPicture);
        case FinResPct: return use(recap.FinResPct, percentPicture);
        case FinRes: return use(recap.FinRes, moneyPicture);
        case SrvCost: return use(recap.SrvCost, costPicture);
        case RcpCost1: return use(recap.CostLines[1].Cost, costPicture);
        case RcpCost2: return use(recap.CostLines[2].Cost, costPicture);
        case RcpCost3: return use(recap.CostLines[3].Cost, costPicture);
        default: throw RuntimeError(ErrorCode::Subscript);
    }
}

std::string textOf(const Decimal& figure, std::string_view picture, EntryForm form) {
    return form == EntryForm::Shown ? Format(figure, picture) : plainText(figure);
}

std::string textOf(const std::string& description, std::string_view /*picture*/, EntryForm /*form*/) {
    return description;
}

}  // namespace

FieldCode recapFieldCode(int box) {
    using namespace recap_box;
    return box == AddCostDesc1 || box == AddCostDesc2 || box == AddCostDesc3 ? FieldCode::Text : FieldCode::Amount;
}

std::string recapEntryText(const Deal& deal, const DealSide& side, int box, EntryForm form) {
    return withVariable(deal, side, box, [&](const auto& variable, std::string_view picture) {
        return textOf(variable, picture, form);
    });
}

void storeRecapEntry(Deal& deal, const DealSide& side, int box, std::string_view text) {
    withVariable(deal, side, box, [&](auto& variable, std::string_view /*picture*/) { storeTyped(variable, text); });
}

}  // namespace office::kesta

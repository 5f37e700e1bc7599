#pragma once

// The figures that are typed on the recap: which box stands for which variable, and how it is written.

#include <string>
#include <string_view>

#include "common/valid_key.h"
#include "kesta/foundation/deal_side.h"

namespace office::kesta {

/// The members of txtRecap and of txtLseRecap.
namespace recap_box {
enum Index {
    BuyRate,
    Acv,
    Invoice,
    Pack,
    AddCostDesc1,
    AddCost1,
    AddCostDesc2,
    AddCost2,
    AddCostDesc3,
    AddCost3,
    Comm1Pct,
    Comm1,
    Comm2Pct,
    Comm2,
    ASMPct,
    ASMComm,
    FinResPct,
    FinRes,
    SrvCost,
    RcpCost1,
    RcpCost2,
    RcpCost3,
    count
};

constexpr int ofCostLine(int line) {
    return RcpCost1 + line - 1;
}
}  // namespace recap_box

inline constexpr std::string_view costPicture = "###0.00";

enum class EntryForm {
    Shown,   ///< In the box's picture.
    Edited,  ///< The plain number, with all its decimals.
};

FieldCode recapFieldCode(int box);

std::string recapEntryText(const Deal& deal, const DealSide& side, int box, EntryForm form);

/// A figure takes the number that the text begins with. Raises on an overflow, which leaves it as it was.
void storeRecapEntry(Deal& deal, const DealSide& side, int box, std::string_view text);

}  // namespace office::kesta

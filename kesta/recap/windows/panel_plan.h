#pragma once

// The names, texts, places and rules in which the recap's retail and lease panels differ.

#include <array>
#include <span>
#include <string>

#include "kesta/foundation/deal_checks.h"
#include "kesta/foundation/deal_side.h"
#include "platform/forms/design.h"
#include "platform/runtime/message.h"

namespace office::kesta {

struct PanelColumn {
    Twips left = 0;
    Twips width = 0;
};

/// One of the deal's figures in the left column.
struct DealLine {
    Twips top;
    const char* caption;
    const char* name;
    std::string (*text)(const Deal&);
    PanelColumn column = {};  ///< Only where it is not the panel's figure column.
    const char* captionName = "";
    /// A lease fee has another caption while it is financed.
    bool Deal::*financed = nullptr;
    const char* financedCaption = "";
    bool Settings::*offeredBy = nullptr;
};

struct BoxPlan {
    PanelColumn column;
    std::size_t maxLength;
    const char* tip = "";
};

struct PanelPlan {
    const DealSide& side;
    int index;  ///< In pbxRecap, cmdRcpExit and cmdRcpPrint.
    const char* layoutCode;
    void (*calculate)(Deal&, const Settings&, const DealChecks&, Messages&);
    std::string (*sheet)(const Deal&, const Settings&);

    struct {
        const char *fill, *update, *boxes, *print;
    } traps;

    struct {
        const char *boxes, *salesperson, *topRule, *divider;
        const char *allowanceCaption, *allowance, *totalCost, *unitProfit;
        const char *premiumReserves, *serviceReserve, *totalReserve, *totalProfit;
        const char *asmCaption, *asmParenthesis, *adminFee;
        std::array<const char*, 4> calcChecks;  ///< In the order of CalcFlags.
        std::array<const char*, costLineCount> costLines;
    } names;

    struct {
        const char *buyRate, *premiumReserves, *serviceCost, *adminFee, *financeReserveTip, *printTip;
    } texts;

    struct {
        BoxPlan buyRate, acv, invoice, pack, addCostDesc, addCost, percent, computed, serviceCost, lineCost;
    } boxes;
    Align rateAlign;

    std::span<const DealLine> dealLines;
    PanelColumn figureColumn, exitButton, printButton;
    Twips firstRowTop;
};

extern const PanelPlan retailPanelPlan;
extern const PanelPlan leasePanelPlan;

}  // namespace office::kesta

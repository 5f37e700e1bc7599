#pragma once

#include <string>

#include "kesta/foundation/numbered.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/numbers.h"

namespace office::kesta {

/// An add-on row that every new deal starts with, unless its description is blank.
struct DefaultAddOn {
    std::string Desc;
    std::string Amt;
    bool Lock = false;  ///< The description cannot be changed on a deal.

    bool operator==(const DefaultAddOn&) const = default;
};

using DefaultAddOns = Numbered<DefaultAddOn, addOnRowCount>;

struct CostLineSetting {
    /// The first and last add-on row that the line sells, two digits each ("0103"); with a "G" it is the GAP line.
    std::string Range;
    std::string Title;
    Currency DefCost;

    bool operator==(const CostLineSetting&) const = default;
};

using CostLineSettings = Numbered<CostLineSetting, costLineCount>;

/// The dealership's settings.
struct Settings {
    // What the worksheet offers.
    bool OptAdmin = false, OptGAP = false, OptRebate = false, OptLuxTax = false, OptPropIns = false;
    bool OptBalloon = false, OptVehSale2 = false;
    bool OptConsign = false, OptMailAdr = false;  ///< What the third customer block holds; never both.
    bool OptRV = false;
    bool OptRVLength = false;  ///< The body field holds the vehicle's length.
    bool OptAHJoint = false, OptAH14R = false, OptAH30E = false, OptAH7R = false;
    bool OptAddOn = false, OptZipExt = false;  ///< The add-on rate and ZIP extensions; nothing turns these on.

    bool OptLseStd = false;   ///< Leases are written at all.
    bool OptLseFord = false;  ///< "FRC" lessors are priced by their own rules.
    bool OptLseGmac = false;  ///< "GMC" lessors are.
    bool OptTaxSrv = false;   ///< The service contract is taxed.
    bool OptPKExpt = false;   ///< The loan export is offered.
    bool OptASMComm = false;  ///< The recap has an ASM commission.
    bool OptPrtBoth = false, OptAHExtDays = false;

    std::string LuxTaxText;  ///< "amount/rate" as typed; see splitLuxTaxText.
    Currency LuxTaxAmt;
    Single LuxTaxRate = 0;
    std::string PropInsDesc;

    // What a new deal starts with.
    Integer DefTerm = 0, DefPmtDays = 0, DefLseTerm = 0;
    std::string DefLFCd, DefAHCd, DefLseLFCd, DefLseAHCd;
    Currency DefTaxRate;  ///< Percent.
    Currency DefAdmin, DefSrvCnt, DefSrvCost, DefRegTitle, DefGAP;
    std::string DefPack;
    DefaultAddOns DefAdd, DefLseAdd;
    CostLineSettings RcpLines, LseRcpLines;

    Integer PrtType = 0, PrtType2 = 0;  ///< The printer settings of the contract forms.

    bool operator==(const Settings&) const = default;
};

/// The settings of an office that has no settings file.
Settings builtInSettings();

/// Takes LuxTaxAmt and LuxTaxRate from LuxTaxText; a text without "/" changes neither.
void splitLuxTaxText(Settings& settings);

}  // namespace office::kesta

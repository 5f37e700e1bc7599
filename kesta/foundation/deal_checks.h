#pragma once

namespace office::kesta {

/// The worksheet's check boxes that steer the pricing. They have no place in the Deal: the worksheet holds them.
struct DealChecks {
    bool chkTax = false;        ///< Compute the sales tax; off, the typed one stands.
    bool chkLuxTax = false;     ///< Show the luxury tax afresh after each recalculation.
    bool chkTaxCrdt = false;    ///< The trade allowance is not taxed.
    bool chkPPInt = false;      ///< Charge interest on the pickup payments.
    bool chkInputPrem = false;  ///< The credit premiums are typed in.
    bool chkBlnLvl = false;     ///< Level life on the balloon; only stored.

    bool chkLseTax = false;
    bool chkLseLuxTax = false;
    bool chkLseTaxCrdt = false;
    bool chkSecDep = false;    ///< Compute the security deposit; off, the typed one stands.
    bool chkLseNoLvl = false;  ///< No level life on the lease; only stored.

    bool operator==(const DealChecks&) const = default;
};

}  // namespace office::kesta

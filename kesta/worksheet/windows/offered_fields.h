#pragma once

// Each of these brings the worksheet in line with one setting: at the start, and when the configuration changes it.
// A figure whose box a setting hides is taken out of the deal with it; pricing the deal again is the caller's part.

namespace office::kesta {

/// Also sets the deal's admin fees to 0 while they are not offered.
void UpdateAdmin();
/// Also takes the other insurance's term and premium away while it is not offered.
void UpdatePropIns();
/// Also takes the deal's balloon away while balloons are not offered.
void UpdateBalloon();
/// Also turns OptRVLength off with OptRV.
void UpdateRV();
/// Also gives the deal the default GAP price, which is 0 while GAP is not offered.
void UpdateGAP();
/// Also takes both luxury taxes away while the tax is not charged.
void UpdateLuxTax();
/// Also takes the retail rebate away while rebates are not used.
void UpdateRebate();
/// Lists the A&H plans that the settings allow, and keeps showing the deal's own.
void UpdateAH();

/// All of them, and those whose settings never change.
void showOfferedFields();

}  // namespace office::kesta

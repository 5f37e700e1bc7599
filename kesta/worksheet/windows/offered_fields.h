#pragma once

// Each of these brings the worksheet in line with one setting: at the start, and when the configuration changes it.
// Each also takes every figure that no setting now offers out of the deal, as takeOutWhatIsNotOffered rules; pricing
// the deal again is the caller's part.

namespace office::kesta {

void UpdateAdmin();
void UpdatePropIns();
void UpdateBalloon();
/// Also turns OptRVLength off with OptRV.
void UpdateRV();
/// Also gives the deal the default GAP price, which is 0 while GAP is not offered.
void UpdateGAP();
void UpdateLuxTax();
void UpdateRebate();
/// Lists the A&H plans that the settings allow, and keeps showing the deal's own.
void UpdateAH();

/// All of them, and those whose settings never change.
void showOfferedFields();

}  // namespace office::kesta

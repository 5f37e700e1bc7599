#pragma once

// The windows that the worksheet opens. All are modal; a `mode` is the window's task, as FormMode names it.

#include <string_view>

namespace office::kesta {

/// 'S' store, 'R' recall, 'D' delete.
void showStoreWindow(char mode);

/// 'I' configuration, 'F' print settings, 'G' get a vehicle, 'P' post a trade, 'E' log export, 'N' loan export.
void showMiscWindow(char mode);

void showRecap();

/// 'D' disclosure, 'G' gas mileage, 'T' time value, 'C' cents per day, 'R' roll, 'M' mortgage.
void showToolsWindow(char mode);
/// Sets the worksheet's tag to frmKesta::exitTag when it has started a form.
void showFormsMenu();
void showPurchaseOrderWindow();

enum class CompanySource {
    List,  ///< The entry that the screen's company box names.
    Deal,  ///< The company as the deal holds it, edits included.
};
void showCompanyWindow(CompanySource source);

void showBalloonWindow();

void showHelpWindow(std::string_view topic);

}  // namespace office::kesta

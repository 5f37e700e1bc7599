#pragma once

// The windows that the worksheet opens. All are modal; a `mode` is the window's task, as FormMode names it.

#include <string_view>
#include <vector>

#include "kesta/storage/deal_file.h"

namespace office::kesta {

/// 'S' store, 'A' store before printing forms, 'R' recall, 'D' delete. Answers whether a deal was stored. `letGo`:
/// the files that the user has let go for a store at once.
bool showStoreWindow(char mode, std::vector<KeptFile> letGo = {});
/// Stores the deal under its stock number, before the desk hands it on, asking only before another deal's file goes
/// that is not in `letGo`. False when it was not stored, and the user has been told why or said No.
bool storeAtOnce(std::vector<KeptFile> letGo = {});
/// A deal that leaves the desk or changes its status has its file brought up to date first, so that the file holds
/// what was handed on. A deal without a stock number has no file, and nothing is stored. False when the store failed,
/// and the user has been told why or said No.
bool storeNumberedDeal(std::vector<KeptFile> letGo = {});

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

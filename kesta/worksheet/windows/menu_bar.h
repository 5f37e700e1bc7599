#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/window.h"

namespace office::kesta {

/// The worksheet's menus. What their commands do is in commands.cpp, and the lease options are in fee_options.h.
struct MenuBar {
    explicit MenuBar(Window& window);

    /// The commands that work on the deal are there only on the deal's own tab.
    void FullMenu(bool full);
    /// Offers what belongs to the retail or the lease screen, whichever the deal is on.
    void followScreen();

    MenuItem& mnuFile;
    MenuItem& mnuNewDeal;
    MenuItem& mnuRecall;
    MenuItem& mnuSave;
    MenuItem& mnuDelete;
    MenuItem& mnuPostTrd;
    MenuItem& mnuPostDeal;
    MenuItem& mnuGetVeq;
    MenuItem& mnuFinEdit;
    MenuItem& mnuOrvExport;
    MenuItem& mnuPKExpt;
    MenuItem& mnuForms;
    MenuItem& mnuExit;
    MenuItem& mnuTools;
    MenuItem& mnuBuyLease;
    MenuItem& mnuLseOptions;
    MenuItem& mnuHelp;
    ControlArray<MenuItem> mnuTool{"mnuTool"};
    ControlArray<MenuItem> mnuHelpItem{"mnuHelpItem"};
};

struct Tool {
    const char* caption;
    char mode;
};

inline constexpr Tool tools[] = {
    {"&Disclosure", 'D'},    {"&Gas Mileage Comparison", 'G'}, {"&Time Value Money", 'T'},
    {"&Cents Per Day", 'C'}, {"&Roll Payment", 'R'},           {"&Mortgage", 'M'},
};

struct HelpItem {
    const char* caption;
    const char* topic;
};

inline constexpr HelpItem helpItems[] = {
    {"&About", "ABOUT"},
    {"&Screen Action Keys", ".\\KS_HLP.RTF/S01E01"},
    {"&Deal (Store/Recall/Delete)", ".\\KS_HLP.RTF/S03E03"},
    {"&Calculation Options", ".\\KS_HLP.RTF/S02E02"},
    {"&Balloon Calculation", ".\\KS_HLP.RTF/S04E04"},
    {"&Lease Information", ".\\KS_HLP.RTF/S05E05"},
};
inline constexpr int balloonHelpItem = 4;
inline constexpr int leaseHelpItem = 5;

}  // namespace office::kesta

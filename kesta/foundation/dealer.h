#pragma once

#include <string>

#include "platform/runtime/message.h"

namespace office::kesta {

/// The dealership's identity, as the window's caption and the contracts show it.
struct Dealer {
    std::string DlrName, DlrAddr, DlrCity, DlrStZip, DlrPhone;
    std::string DlrLine5;  ///< Has a place on the data page, but is never set.

    bool operator==(const Dealer&) const = default;
};

/// Five quoted items: name, street, city, state and ZIP, telephone.
inline constexpr char dealerFile[] = ".\\DEALER.CFG";

/// The dealer indexes that mean something.
inline constexpr int ownDealer = 1;
inline constexpr int noDealer = 2;
/// What DlrIndex holds when the print settings were left by their exit button, and afterwards.
inline constexpr int printingCancelled = -2;
inline constexpr int noDealerChosen = -1;

/// `ownDealer` takes the identity from the dealer file (blank when there is none), `noDealer` blanks it for forms
/// printed without one, and any other index changes nothing.
void SetDealerInfo(int index, Dealer& dealer, Messages& messages);

}  // namespace office::kesta

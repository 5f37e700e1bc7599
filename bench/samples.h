#pragma once

// Invented deals and vehicles, the same in every run, with their fields filled as in a working office.

namespace office::bench {

inline constexpr char commonModel[] = "COMET";

/// Creates the log in the current folder, with deals of twenty years up to 2023, in the order of their sale.
void makeLog(int deals);
/// Creates the inventory in the current folder.
void makeInventory(int vehicles);

}  // namespace office::bench

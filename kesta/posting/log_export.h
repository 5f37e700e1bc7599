#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kesta/foundation/deal.h"
#include "kesta/posting/new_row.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_name.h"
#include "kesta/storage/store_claim.h"
#include "kesta/storage/stored_deal.h"
#include "platform/runtime/message.h"

namespace office::kesta {

inline constexpr char logFile[] = "..\\ORV\\ORVLOG.MDB";

/// What the log wants to know beyond the deal.
struct DeliveryFacts {
    std::string date;  ///< "mm/dd/yyyy", or blank.
    bool delivered = false;
    bool lifeEligible = false;  ///< For credit life and disability.
    bool serviceEligible = false;
};

inline constexpr char notExported[] = "Deal not exported!";
/// The failure, followed by the words that no deal was exported.
[[noreturn]] void raiseNotExported(const RuntimeError& failure);

/// Whether the log has the deal's stock number already, and so would refuse it.
bool isLogged(const Deal& deal);
bool isLogged(std::string_view stockNumber);

/// Adds the deal's active side to the log, with its recap figures as they stand. False, with nothing stored, when the
/// log has the stock number already. Raises when the log cannot be written or refuses a value.
[[nodiscard]] bool addToLog(const Deal& deal, const DeliveryFacts& facts);

/// Exports `open`: stores it under `name` in the deal folder, adds it to the log and finalizes its file. The log
/// decides which of two desks exports a stock number, so the store and the new name come about inside the log's
/// transaction, after the row and before it counts. The log and the file hold the same deal, or the log has no row and
/// the export can be done again. False, with nothing changed, when the log has the stock number already.
///
/// The files under the stock number must all be the claim's (the desk's own and those the user let go, as they were
/// shown) once the log is held: another deal's file, stored meanwhile, stops the export with nothing changed, since no
/// question may wait while the log is held.
///
/// A row that does not count after all, since the log's commit failed (a full disk, a failing journal), leaves the deal
/// stored but not finalized: its file goes back under its former name, so that the export can be done again. Where
/// even that fails, the file stays finalized and the error says so, and that the export logs it.
///
/// `open` and the claim's own file follow the deal's file even when a later step fails; `messages` tell of what failed
/// beside. Raises when the log cannot be written or refuses a value or stays in use, or the file cannot be stored or
/// renamed, with words that say what the export left. `addRow` stands for addUnlessPresent, which tests may replace.
using AddRow = std::function<bool(std::string_view file, const Row& row, const std::string& keyField,
                                  const std::function<void()>& alongside)>;
[[nodiscard]] bool exportDeal(StoredDeal& open, const DealName& name, const DeliveryFacts& facts, StoreClaim& claim,
                              Messages& messages, const AddRow& addRow = addUnlessPresent);

}  // namespace office::kesta

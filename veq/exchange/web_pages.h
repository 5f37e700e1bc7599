#pragma once

// The HTML of the public stock pages. Texts from the records and the dealer's name are escaped; the colours and the
// e-mail link are the dealer's own settings and are written as they stand.

#include <optional>
#include <string>
#include <vector>

#include "platform/database/table.h"
#include "veq/records/settings.h"

namespace office::veq {

/// What a vehicle's own page shows.
struct StockPage {
    std::string StkHtmName;  ///< Names the page and its photo.
    std::string strVeh;
    std::string strPrice;
    std::string strDesc;
};

struct ListedVehicle {
    Row record;
    std::optional<StockPage> page;  ///< Only a vehicle with a photo has one.
};

/// The stock number in small letters, without trailing blanks.
std::string pageNameOf(const Row& vehicle);
StockPage stockPageOf(const Row& vehicle);

std::string listPageHtml(const std::vector<ListedVehicle>& vehicles, const Settings& settings);
std::string stockPageHtml(const StockPage& page, const Settings& settings);

}  // namespace office::veq

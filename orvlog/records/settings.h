#pragma once

#include <string>
#include <string_view>

namespace office::orvlog {

inline constexpr char settingsFile[] = ".\\ORV.CFG";
inline constexpr char defaultDealerName[] = "YOUR DEALERSHIP";

struct Settings {
    std::string DlrName = defaultDealerName;
    bool asksForPassword = false;

    bool operator==(const Settings&) const = default;
};

/// Reads the settings file, where there is one, into `settings`. Raises when that fails; what was read by then stays.
void readSettings(Settings& settings);
void writeSettings(const Settings& settings);

/// The name to keep for what was typed into the settings window.
std::string dealerNameFrom(std::string_view typed);

}  // namespace office::orvlog

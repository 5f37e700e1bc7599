#pragma once

// A deal's file is named by its stock number, with its status letter as the extension: "..\DEALS\4512.W".

#include <optional>
#include <string>
#include <string_view>

namespace office::kesta {

inline constexpr char dealFolder[] = "..\\DEALS\\";

enum class DealStatus : char { Working = 'W', Recapped = 'R', Finalized = 'F' };
inline constexpr DealStatus statuses[] = {DealStatus::Working, DealStatus::Recapped, DealStatus::Finalized};

/// As DealStat holds it.
std::string letterOf(DealStatus status);
/// Matches the deal files of one status.
std::string patternOf(DealStatus status);

struct DealName {
    std::string folder;
    std::string stockNumber;
    DealStatus status;

    /// None for a name that does not end in ".W", ".R" or ".F".
    static std::optional<DealName> ofFile(std::string_view folder, std::string_view fileName);
    /// The user may type a stock number or a whole file name; only the first takes `status`.
    static DealName typed(std::string_view folder, std::string_view text, DealStatus status);

    DealName with(DealStatus other) const { return {folder, stockNumber, other}; }
    std::string path() const;

    /// A stock number that could lead into another folder, match other files or make too long a name, names no file.
    bool isValid() const;
    bool exists() const;
    bool existsWithAnyStatus() const;
};

/// Whether `path` names that file, and it exists. One file can be spelt in many ways: relative or from either drive,
/// and in any case.
bool namesFile(std::string_view path, std::string_view file);

}  // namespace office::kesta

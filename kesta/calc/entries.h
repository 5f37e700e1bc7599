#pragma once

// The figures that are typed on the two deal screens: which box stands for which variable, and how it is written.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/valid_key.h"
#include "kesta/foundation/deal.h"
#include "kesta/foundation/entry_boxes.h"
#include "kesta/foundation/settings.h"

namespace office::kesta {

inline constexpr std::string_view ratePicture = "#0.00";
inline constexpr std::string_view moneyFactorPicture = "0.00000";

/// One of the two, as the deal's lessor quotes its rates.
std::string_view leaseRatePicture(const Deal& deal);

/// A figure takes the number that the text begins with. One that is too large raises and changes nothing.
void storeTyped(Currency& amount, std::string_view typed);
void storeTyped(Single& rate, std::string_view typed);
void storeTyped(double& rate, std::string_view typed);
void storeTyped(Integer& count, std::string_view typed);
void storeTyped(Long& count, std::string_view typed);
void storeTyped(std::string& text, std::string_view typed);

/// One box of a deal screen. The only texts among the variables are dates.
struct Entry {
    using Variable = std::variant<Currency Deal::*, Single Deal::*, double Deal::*, Integer Deal::*, Long Deal::*,
                                  std::string Deal::*>;

    Variable variable;
    std::string_view picture;  ///< None for a date, and for the lease rate, whose picture depends on the lessor.
    std::string_view toolTip;
    std::size_t maxLength = 0;
    bool Settings::*offeredBy = nullptr;  ///< The setting without which the box is hidden.
    std::string_view name = {};           ///< By which messages name the figure of a box that may be hidden.

    bool isDate() const { return std::holds_alternative<std::string Deal::*>(variable); }
    /// Whether the variable may hold more decimals than its picture shows: a rolled money factor has six, and its box
    /// five. Such a box changes its variable only when its text is not the variable's own picture.
    bool holdsMoreThanShown() const { return variable == Variable(&Deal::LseRate); }
    bool isOffered(const Settings& settings) const { return offeredBy == nullptr || settings.*offeredBy; }
    FieldCode fieldCode() const;

    /// The variable in the box's picture.
    std::string shownText(const Deal& deal) const;
    /// The variable without a picture, as it is edited.
    std::string editedText(const Deal& deal) const;
    /// What was typed, in the box's picture. A date stays as it is.
    std::string tidied(std::string_view typed, const Deal& deal) const;
    /// Raises for a number that is too large for the variable.
    void store(std::string_view typed, Deal& deal) const;
};

/// In the order of retail_box and of lease_box.
extern const std::span<const Entry> retailEntries;
extern const std::span<const Entry> leaseEntries;

/// A figure that left the deal, as its box showed it.
struct TakenOutFigure {
    std::string_view name;
    std::string shown;

    bool operator==(const TakenOutFigure&) const = default;
};

/// What the office does not offer cannot be seen, and must not be priced, stored or handed on: every figure whose box
/// no setting now offers leaves the deal, as an empty box would leave it. Answers those that held more than that.
std::vector<TakenOutFigure> takeOutWhatIsNotOffered(Deal& deal, const Settings& settings);

}  // namespace office::kesta

#pragma once

// The retail and the lease screen share one grid: what is sold on the left, how it is paid for on the right.

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"

namespace office::kesta {

struct Column {
    Twips left;
    Twips right;
};

/// A column of figures with the column of their captions.
struct FigureColumn {
    Column caption;
    Column figure;
};

namespace grid {

inline constexpr Twips designWidth = 9435;
inline constexpr Twips designHeight = 5740;

inline constexpr FigureColumn amounts = {{150, 3130}, {3200, 4200}};
/// A row of the left side may hold a second figure, which leaves less room for the amount's caption.
inline constexpr FigureColumn asides = {{150, 930}, {1000, 1850}};
inline constexpr FigureColumn amountsAfterAside = {{2100, 3130}, {3200, 4200}};
inline constexpr Column asideCheck = {1000, 2100};
/// The last row.
inline constexpr FigureColumn vehicleUse = {asides.caption, {1000, 1550}};
inline constexpr FigureColumn dealDate = {{1600, 2380}, {2450, 3400}};
inline constexpr FigureColumn status = {{3450, 3800}, {3870, 4200}};

inline constexpr Column rightSide = {4650, 9280};
inline constexpr FigureColumn terms = {{4650, 5880}, {5950, 6850}};
inline constexpr FigureColumn results = {{6950, 8210}, {8280, 9280}};

inline constexpr Column planTerms = {4650, 5100};
inline constexpr Column plans = {5170, 8210};
inline constexpr Column premiums = results.figure;

// Rows count from 0 and may be fractions.
inline constexpr double companyRow = 2.25;
inline constexpr double termsRow = 3.5;
inline constexpr double paymentRow = termsRow + 4.05;
inline constexpr double protectionRow = 13;
inline constexpr double insurerRow = protectionRow + 1;
inline constexpr double lifeRow = protectionRow + 2;
inline constexpr double ahRow = protectionRow + 3;
inline constexpr double lastRow = 19;

}  // namespace grid

/// "( Calc )" before a figure that the deal desk can work out.
struct CalcSwitch {
    Label& opening;
    CheckBox& check;
    Label& closing;

    void setVisible(bool visible) const;
};

/// Adds controls to a deal screen's panel, each tagged to follow the panel's size.
class ScreenGrid {
public:
    /// `code` is the panel's layout code, such as "D:".
    ScreenGrid(Panel& panel, std::string_view code) : panel_(panel), code_(code) {}

    const std::string& code() const { return code_; }
    /// Completes a design with its place, font and tag.
    Design placed(Design design, Column column, double row) const;

    template <typename Kind>
    Kind& add(const Design& design, Column column, double row) {
        return panel_.add<Kind>(placed(design, column, row));
    }

    Label& caption(std::string_view text, const FigureColumn& column, double row, std::string_view name = {});
    /// The "%" after a rate.
    Label& percentSign(const FigureColumn& column, double row, std::string_view name = {});
    /// A framed label that shows an amount.
    Label& result(Design design, Column column, double row);
    Label& result(std::string_view caption, std::string_view name, const FigureColumn& column, double row);
    Label& payment(std::string_view caption, std::string_view name);
    ComboBox& picker(Design design, Column column, double row);
    /// Check boxes are no tab stops: F8 or an access key reaches them.
    CheckBox& check(Design design, Column column, double row);
    CalcSwitch calcSwitch(const Design& opening, Design check, std::string_view closingName, Column column, double row);
    /// A section's title; its rules are added with rule().
    Label& heading(Design design, Column column, double row);
    void rule(std::string_view name, Column column, const Label& heading);
    void divideSides();

    /// Scaling moves every control by itself; this brings together again those that belong together.
    void closeUp() const;

private:
    struct Rule {
        Line& line;
        const Label& heading;
    };

    Panel& panel_;
    std::string code_;
    std::vector<CalcSwitch> calcSwitches_;
    std::vector<Rule> rules_;
    Line* divider_ = nullptr;
};

inline constexpr Colour headingColour = 0x1F3F77;
inline constexpr Colour resultColour = 0xE6ECF5;

}  // namespace office::kesta

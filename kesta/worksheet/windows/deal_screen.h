#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "kesta/calc/entries.h"
#include "kesta/foundation/deal_checks.h"
#include "kesta/worksheet/windows/box_scheme.h"
#include "kesta/worksheet/windows/company_picker.h"
#include "kesta/worksheet/windows/ks_flags.h"
#include "kesta/worksheet/windows/plan_pickers.h"
#include "kesta/worksheet/windows/screen_grid.h"

namespace office::kesta {

/// What the retail and the lease screen have in common.
class DealScreen {
protected:
    struct Picker {
        const char* name;
        const char* tip;
        const char* trap;
    };

    /// The names, texts and places in which the two differ.
    struct Plan {
        const DealSide& side;
        std::span<const Entry> entries;
        const char* panel;
        const char* layoutCode;
        const char* boxes;
        const char* boxTrap;
        Picker salesperson, serviceCompany, serviceTerms;
        double serviceRow;
        const char* stockNumber;
        const char* lastName;
        const char* status;
        std::string Deal::*statusLetter;
        CompanyPicker::Names company;
        PlanPickers::Names plans;
    };

    DealScreen(Container& page, const Plan& plan, BoxScheme& scheme);

public:
    virtual ~DealScreen() = default;

    /// Reads the screen into the deal, prices the deal and shows the results.
    virtual void recalculate() = 0;

    /// Writes one box from its variable, in its picture. No recalculation follows.
    void showEntry(int box);
    /// Empties the boxes of the figures that no setting now offers, which the deal no longer holds. No recalculation
    /// follows.
    void emptyWhatIsNotOffered();
    /// Shows the deal's stock number, buyer and status letter.
    void showHeading();
    /// After scaling: brings together the controls that belong together.
    virtual void closeUp();
    const std::string& layoutCode() const { return grid_.code(); }

    Panel& panel;

protected:
    ScreenGrid grid_;

public:
    ComboBox& salesperson;
    ComboBox& serviceCompany;
    ComboBox& serviceTerms;
    CompanyPicker company;
    PlanPickers plans;

protected:
    /// While one exists the screen is being written by the program, and the handlers of its controls keep still.
    class Filling {
    public:
        explicit Filling(DealScreen& screen) : flag_(screen.filling_), before_(std::exchange(flag_, true)) {}
        ~Filling() { flag_ = before_; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        bool& flag_;
        bool before_;
    };

    bool filling() const { return filling_; }

    Design boxDesign(int box) const;
    TextBox& addBox(int box, Column column, double row);
    TextBox& addBox(std::string_view caption, int box, const FigureColumn& column, double row);
    /// Entering the box shows its figure plain, and leaving it prices the deal.
    void governBox(int box, CheckBox* toggledByF8);
    /// A change of the check box prices the deal and then, if there is a `next`, moves the focus there.
    void governCheck(CheckBox& check, const Trap& trap, Control* next = nullptr);
    /// Shows the deal in the controls that both screens have. The boxes of features that are off are emptied, so that
    /// they pass nothing on from the deal before.
    void showSharedFields();

    template <typename Texts>
    Texts boxTexts() const {
        Texts texts;
        for (const auto& [index, box] : boxes_) texts.at(index) = box.text();
        return texts;
    }
    /// Writes only the texts that differ, so that the caret of a box being edited stays where it is.
    void showBoxTexts(std::span<const std::string> texts);

    virtual void enterBox(int box);
    virtual void afterCompanyChosen() = 0;

    BoxScheme& scheme_;
    ControlArray<TextBox> boxes_;

private:
    Label& addHeadingField(std::string_view caption, const char* name, const FigureColumn& column, double row);
    void governServicePicker(ComboBox& picker, const Trap& trap,
                             void (*choose)(std::string_view, Deal&, const DealSide&));

    const Plan plan_;
    Label& stockNumber_;
    Label& lastName_;
    Label& status_;
    bool filling_ = false;
    /// The text of the box that has the focus, as it was shown on entering it.
    std::string enteredText_;
};

/// The check boxes of both screens, as the pricing wants them.
DealChecks worksheetChecks();

}  // namespace office::kesta

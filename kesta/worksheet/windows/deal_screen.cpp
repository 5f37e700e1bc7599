#include "kesta/worksheet/windows/deal_screen.h"

#include "kesta/worksheet/companies.h"
#include "kesta/worksheet/windows/special_keys.h"

namespace office::kesta {
namespace {

constexpr FigureColumn salespersonColumn = {grid::asides.caption,
                                            {grid::asides.figure.left, grid::amounts.figure.right}};
constexpr Column serviceCompanyColumn = {grid::asides.figure.left, 2750};
constexpr Column serviceTermsColumn = {2800, grid::amounts.figure.right};
constexpr FigureColumn stockColumn = {{grid::rightSide.left, 5200}, {5270, 6270}};
constexpr FigureColumn lastNameColumn = {{6400, 7330}, {7400, grid::rightSide.right}};

}  // namespace

DealScreen::DealScreen(Container& page, const Plan& plan, BoxScheme& scheme)
    : panel(page.add<Panel>({.name = plan.panel,
                             .at = {20, 380, grid::designWidth, grid::designHeight},
                             .tag = "H#5740W#9435",
                             .visible = &plan.side == &retailSide})),
      grid_(panel, plan.layoutCode),
      salesperson(
          grid_.picker({.name = plan.salesperson.name, .tip = plan.salesperson.tip}, salespersonColumn.figure, 0)),
      serviceCompany(
          grid_.picker({.name = plan.serviceCompany.name, .text = noServiceCompany, .tip = plan.serviceCompany.tip},
                       serviceCompanyColumn, plan.serviceRow)),
      serviceTerms(grid_.picker({.name = plan.serviceTerms.name, .text = noServiceTerms, .tip = plan.serviceTerms.tip},
                                serviceTermsColumn, plan.serviceRow)),
      company(grid_, plan.company, [this] { afterCompanyChosen(); }),
      plans(grid_, plan.plans, plan.side),
      scheme_(scheme),
      boxes_(plan.boxes),
      plan_(plan),
      stockNumber_(addHeadingField("STOCK #", plan.stockNumber, stockColumn, 0)),
      lastName_(addHeadingField("LAST NAME", plan.lastName, lastNameColumn, 0)),
      status_(addHeadingField("Stat", plan.status, grid::status, grid::lastRow)) {
    grid_.caption("Salesperson", salespersonColumn, 0);
    grid_.divideSides();

    scheme_.govern(salesperson, plan.salesperson.trap,
                   {.onLeave = [this] { KSFlags.deal.*plan_.side.SalesP = salesperson.text(); }});
    governServicePicker(serviceCompany, plan.serviceCompany.trap, chooseServiceCompany);
    governServicePicker(serviceTerms, plan.serviceTerms.trap, chooseServiceTerms);
}

Label& DealScreen::addHeadingField(std::string_view caption, const char* name, const FigureColumn& column, double row) {
    grid_.caption(caption, column, row);
    Label& field = grid_.result({.name = name, .align = Align::Centre}, column.figure, row);
    field.setBold(true);
    return field;
}

void DealScreen::governServicePicker(ComboBox& picker, const Trap& trap,
                                     void (*choose)(std::string_view, Deal&, const DealSide&)) {
    const auto store = [this, &picker, choose] { choose(picker.text(), KSFlags.deal, plan_.side); };
    scheme_.govern(picker, trap, {.onLeave = store});
    picker.onClick(trap, store);
}

Design DealScreen::boxDesign(int box) const {
    const Entry& entry = plan_.entries[box];
    return {.tip = std::string(entry.toolTip),
            .align = entry.isDate() ? Align::Left : Align::Right,
            .maxLength = entry.maxLength};
}

TextBox& DealScreen::addBox(int box, Column column, double row) {
    return boxes_.add(panel, box, grid_.placed(boxDesign(box), column, row));
}

TextBox& DealScreen::addBox(std::string_view caption, int box, const FigureColumn& column, double row) {
    grid_.caption(caption, column, row);
    return addBox(box, column.figure, row);
}

void DealScreen::governBox(int box, CheckBox* toggledByF8) {
    const Entry& entry = plan_.entries[box];
    const auto leave = [this, &entry, &control = boxes_[box]] {
        const bool typedOver = control.text() != enteredText_;
        control.setText(entry.tidied(control.text(), KSFlags.deal));
        // What was typed counts, even where it looks like the figure before.
        if (typedOver && entry.holdsMoreThanShown()) entry.store(control.text(), KSFlags.deal);
        recalculate();
    };
    scheme_.govern(boxes_[box], plan_.boxTrap,
                   {.field = entry.fieldCode(),
                    .onEnter =
                        [this, box] {
                            enterBox(box);
                            enteredText_ = boxes_[box].text();
                        },
                    .onLeave = leave,
                    .toggledByF8 = toggledByF8});
}

void DealScreen::enterBox(int box) {
    boxes_[box].setText(plan_.entries[box].editedText(KSFlags.deal));
}

void DealScreen::governCheck(CheckBox& check, const Trap& trap, Control* next) {
    check.onKeyDown(trap, SpecialKeys);
    check.onClick(trap, [this, next] {
        if (filling_) return;
        recalculate();
        if (next != nullptr) next->setFocus();
    });
}

void DealScreen::showEntry(int box) {
    const Filling filling(*this);
    boxes_[box].setText(plan_.entries[box].shownText(KSFlags.deal));
}

void DealScreen::emptyWhatIsNotOffered() {
    for (const auto& [index, box] : boxes_) {
        if (!plan_.entries[index].isOffered(KSFlags.settings)) box.setText("");
    }
}

void DealScreen::showBoxTexts(std::span<const std::string> texts) {
    const Filling filling(*this);
    for (const auto& [index, box] : boxes_) {
        if (box.text() != texts[index]) box.setText(texts[index]);
    }
}

void DealScreen::showHeading() {
    stockNumber_.setText(KSFlags.deal.Sale1.StkNbr);
    lastName_.setText(KSFlags.deal.By.LName);
    // A lease gets a letter of its own only when it is stored.
    const std::string& letter = KSFlags.deal.*plan_.statusLetter;
    status_.setText(letter.empty() ? KSFlags.deal.DealStat : letter);
}

void DealScreen::showSharedFields() {
    const Deal& deal = KSFlags.deal;
    const DealSide& side = plan_.side;
    for (const auto& [index, box] : boxes_) {
        if (plan_.entries[index].isOffered(KSFlags.settings)) {
            showEntry(index);
        } else {
            box.setText("");
        }
    }
    salesperson.setText(deal.*side.SalesP);
    serviceCompany.setText(deal.*side.SrvCo);
    serviceTerms.setText(deal.*side.SrvTerms);
    company.show((deal.*side.Company).Name);
    plans.insurer.setText((deal.*side.LAHCo).Name);
    plans.UpdateLifeAH();
    showHeading();
}

void DealScreen::closeUp() {
    grid_.closeUp();
    company.placeList();
}

}  // namespace office::kesta

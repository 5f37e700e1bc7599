#include "kesta/posting/loan_export.h"

#include "kesta/calc/pricing.h"
#include "kesta/posting/new_row.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

constexpr char loanNumberField[] = "LoanNbr";

using LoanValues = std::vector<std::pair<std::string, std::string>>;

Integer paymentsAYear(const Deal& deal) {
    return deal.PmtSched == 0 ? Integer{monthsPerYear} : deal.PmtSched;
}

std::string collateral(const VehicleSlot& vehicle) {
    return join({vehicle.Year, trimRight(vehicle.Make), trimRight(vehicle.Model), trimRight(vehicle.Body)}, " ");
}

LoanValues loanValues(const Deal& deal, std::string_view loanNumber) {
    return {
        {loanNumberField, std::string(loanNumber)},
        {"LastNm", deal.By.LName},
        {"FirstMI", deal.By.FirstMI},
        {"Street", deal.By.Adr},
        {"City", deal.By.City},
        {"State", deal.By.State},
        {"Zip", deal.By.Zip},
        {"Phone", deal.By.Phone},
        {"WrkPhone", deal.By.WrkPhone},
        {"Collateral", collateral(deal.Sale1)},
        {"LoanDT", deal.RunDate},
        {"LoanAmt", Format(deal.AmtFin, moneyPicture)},
        {"APR", Format(deal.Apr, "#0.000")},
        {"PmtsPerYr", plainText(paymentsAYear(deal))},
        {"NextPmtDT", deal.FirstPmtDt},
        {"Payment", Format(deal.MoPmt, moneyPicture)},
        {"Balance", Format(deal.AmtFin, moneyPicture)},
    };
}

std::vector<Field> loanFields() {
    std::vector<Field> fields;
    for (const auto& [name, value] : loanValues(Deal(), "")) fields.push_back({name});
    return fields;
}

}  // namespace

const Table& loanTable() {
    static const Table table("PKLoan", loanFields(), {{loanNumberField, IndexKind::Primary}});
    return table;
}

bool addLoan(Deal& deal, std::string_view loanNumber) {
    Row loan(loanTable());
    for (const auto& [name, value] : loanValues(deal, loanNumber)) loan.set(name, value);
    if (!addUnlessPresent(loanFile, loan, loanNumberField)) return false;
    deal.PmtSched = paymentsAYear(deal);
    return true;
}

}  // namespace office::kesta

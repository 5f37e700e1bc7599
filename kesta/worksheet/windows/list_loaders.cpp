#include "kesta/worksheet/windows/list_loaders.h"

#include "dornel/list_files.h"
#include "kesta/worksheet/companies.h"
#include "kesta/worksheet/plans.h"
#include "kesta/worksheet/windows/worksheet.h"
#include "platform/files/file_system.h"

namespace office::kesta {
namespace {

using Screens = std::array<DealScreen*, 2>;

void offerKeepingText(ComboBox& picker, const dornel::Names& names) {
    const std::string shown = picker.text();
    picker.setItems(names);
    picker.setText(shown);
}

/// The only list whose file must be there.
void UpdateSrvCnt(const Screens& screens) {
    const auto contracts = dornel::readServiceContracts();
    for (DealScreen* screen : screens) {
        offerKeepingText(screen->serviceCompany, contracts.list.names);
        offerKeepingText(screen->serviceTerms, contracts.list.terms);
    }
    contracts.raiseFailure();
}

void UpdateLien(std::string_view path, CompanyPicker& picker) {
    if (!ExistFile(path)) return;
    const auto companies = dornel::readCompanies(path);
    picker.offer(companies.list);
    raiseOfferedListFailure(companies, KSFlags.toldDamage);
}

void UpdateSM(const Screens& screens) {
    if (!ExistFile(dornel::salespersonFile)) return;
    const auto salespeople = dornel::readSalespeople();
    for (DealScreen* screen : screens) offerKeepingText(screen->salesperson, salespeople.list);
    salespeople.raiseFailure();
}

void UpdateLFCo(const Screens& screens) {
    if (!ExistFile(insurerFile)) return;
    SkippedSteps skipped;
    const auto entries = readInsurerEntries(skipped);
    for (DealScreen* screen : screens) screen->plans.offerInsurers(entries);
    skipped.raiseLastFailure();
}

}  // namespace

void loadLists(frmKesta& desk) {
    const Screens screens = {&desk.retail, &desk.lease};
    trapped("UPDATE SRV CNT", [&] { UpdateSrvCnt(screens); });
    trapped("UPDATE LIEN", [&] { UpdateLien(dornel::financeCompanyFile, desk.retail.company); });
    trapped("UPDATE LIEN", [&] { UpdateLien(dornel::lessorFile, desk.lease.company); });
    trapped("UPDATE SM", [&] { UpdateSM(screens); });
    trapped("UPDATE LFCO", [&] { UpdateLFCo(screens); });
}

}  // namespace office::kesta

#include "dornel/printouts.h"
#include "tests/dornel/windows/editor_test.h"
#include "tests/support/damage.h"
#include "tests/support/windows/patient_user.h"

namespace office::dornel {
namespace {

class DamagedLists : public EditorTest {
protected:
    DamagedLists() { office.addStartingData(); }

    static void edit(ListTable table, std::string_view keys) {
        const PatientUser patientUser;
        endProgram();
        settle();
        start("/SAMPLE MOTORS");
        open(table);
        if (panel() != menuPanel) press(keys);
    }
};

TEST_F(DamagedLists, Companies) {
    withEachDamage(financeCompanyFile, [] { edit(ListTable::FinanceCompanies, "Down Alt+E Tab Tab"); });
    withEachDamage(lessorFile, [] {
        edit(ListTable::Lessors, "Down Alt+E Tab Tab");
        for (const Company& lessor : readCompanies(lessorFile).list) companySheet("", "", lessor, CompanyKind::Lessor);
    });
}

TEST_F(DamagedLists, Names) {
    withEachDamage(serviceContractFile, [] {
        edit(ListTable::ServiceContracts, "Down Alt+R Alt+S");
        serviceContractSheet("", readServiceContracts().list);
    });
    withEachDamage(salespersonFile, [] {
        edit(ListTable::Salespeople, "Down Alt+R Alt+S");
        salespersonSheet("", readSalespeople().list);
    });
}

}  // namespace
}  // namespace office::dornel

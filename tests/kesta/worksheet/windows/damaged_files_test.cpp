#include "dornel/list_files.h"
#include "kesta/forms/data_page.h"
#include "kesta/forms/forms_list.h"
#include "kesta/posting/inventory_link.h"
#include "kesta/posting/posting_file.h"
#include "kesta/storage/deal_file.h"
#include "kesta/tabs/verbiage.h"
#include "kesta/worksheet/plans.h"
#include "tests/kesta/posting/finished_deal.h"
#include "tests/kesta/storage/windows/storage_test.h"
#include "tests/support/damage.h"
#include "tests/support/windows/patient_user.h"
#include "veq/records/inventory.h"

namespace office::kesta {
namespace {

constexpr char dealFile[] = "..\\DEALS\\4512.W";

class DamagedDeskFiles : public StorageTest {
protected:
    DamagedDeskFiles() {
        StoredDeal stored{finishedDeal()};
        stored.deal.DealDate = stored.deal.LseDealDate = "03/15/2024";
        writeDealFile(dealFile, stored);
    }

    /// Picks the last entry of each list that the screen offers, which prices the deal with it.
    static void pickFromLists() {
        for (Control* child : worksheet().dealScreen().panel.children()) {
            auto* list = dynamic_cast<ComboBox*>(child);
            if (list && list->usable() && !list->items().empty()) pick(list->name(), list->items().back());
        }
    }

    static void workOnBothSides() {
        const PatientUser patientUser;
        restart(std::string(dealFile) + "|");
        for (int side = 0; side < 2 && front() == "frmKesta"; ++side) {
            pickFromLists();
            press("Alt+= Ctrl+Alt+=");
            worksheet().menus.mnuBuyLease.choose();
            settle();
        }
    }

    /// Stores the deal as the desk has priced it, with its companies and plans, and recalls damaged copies.
    void recallDamagedCopies(bool lease) {
        workOnBothSides();
        deal.LseMode = lease;
        writeDealFile(dealFile, dealOnWorksheet());
        withEachDamage(dealFile, [this] {
            const PatientUser patientUser;
            if (!RecallDeal(dealFile)) return;
            worksheet().switchScreen(deal.LseMode);
            press("Alt+=");
            menu("mnuTool[0]");
            writeDealFile("..\\DEALS\\AGAIN.W", dealOnWorksheet());
            Messages damage;
            EXPECT_EQ(failureOf([&] { readDealFile("..\\DEALS\\AGAIN.W", damage); }), std::nullopt);
            BuildDataPage(0, deal, KSFlags.settings, {}, {});
            PostRec(deal, Currency());
        });
    }
};

TEST_F(DamagedDeskFiles, RetailDeal) {
    recallDamagedCopies(false);
}

TEST_F(DamagedDeskFiles, Lease) {
    recallDamagedCopies(true);
}

class DamagedStartUpFile : public DamagedDeskFiles, public testing::WithParamInterface<std::string_view> {};

TEST_P(DamagedStartUpFile, LeavesADeskThatWorksOrNone) {
    withEachDamage(GetParam(), workOnBothSides);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedStartUpFile,
                         testing::Values(settingsFile, dealerFile, insurerFile, dornel::financeCompanyFile,
                                         dornel::lessorFile, dornel::serviceContractFile, dornel::salespersonFile));

TEST_F(DamagedDeskFiles, VerbiageFormsAndPostings) {
    deal = finishedDeal();
    writeVerbiage({{{"AS IS", {"ONE", "", "THREE"}}, {"LONG", {"A", "B", "C", "D", "E"}}}});
    withEachDamage(verbiageFile, [this] {
        for (const VerbiageSet& set : readVerbiage()) insertVerbiage(set, deal.Extras, 1);
    });
    withEachDamage(formsFile, [this] {
        for (const ListedForm& form : listForms(deal)) failureOf([&] { formProgramOf(form.entry); });
    });

    ASSERT_TRUE(appendPosting(deal, Currency()));
    withEachDamage(
        postingFile,
        [this] {
            (void)appendPosting(deal, Currency());
            EXPECT_FALSE(appendPosting(deal, Currency()));
        },
        FileShape::Fixed);
}

TEST_F(DamagedDeskFiles, IndexAndInventory) {
    plant("77.W");
    start();
    withEachDamage(
        pendingIndexPath(),
        [] {
            const PatientUser patientUser;
            menu("mnuRecall");
            plant("78.W");
            indexedDeals();
        },
        FileShape::Fixed);

    createDatabase(inventoryFile, veq::inventoryTable());
    ASSERT_EQ(addTrade(finishedDeal(), {.price = "9000.00", .invoice = "7000.00"}), std::nullopt);
    withEachDamage(
        inventoryFile,
        [this] {
            const PatientUser patientUser;
            menu("mnuGetVeq");
            takeVehicle(findStockNumber("").value_or(""), deal, &Deal::Sale1);
            worksheet().recalculate();
        },
        FileShape::Fixed);
}

}  // namespace
}  // namespace office::kesta

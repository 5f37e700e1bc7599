#include "dornel/list_files.h"
#include "kesta/tabs/company_choice.h"
#include "platform/files/file_system.h"
#include "tests/kesta/storage/windows/storage_test.h"

namespace office::kesta {
namespace {

using dornel::Company;
using testing::HasSubstr;
using testing::IsEmpty;

class CompanyWindowTest : public StorageTest {
protected:
    void choose(
        std::string_view menuName, std::function<void()> work = [] { press("Enter"); }) {
        whenShown("frmFinCo", std::move(work));
        click(deal.LseMode ? "txtLseFinCo" : "txtFinCo");
        doubleClick(deal.LseMode ? "lstLseFinCo" : "lstFinCo", menuName);
    }

    static Company company(std::string menuName, std::string name) { return {{std::move(menuName), std::move(name)}}; }
};

TEST_F(CompanyWindowTest, AChosenCompanyIsCorrectedForThisDeal) {
    start();
    choose("MAKEBELIEVE ACCEPTANCE", [] {
        EXPECT_THAT(layoutFaults(), IsEmpty());
        EXPECT_EQ(text("lblSec[0]"), "PROVIDE INSURANCE");
        EXPECT_EQ(text("txtFinCo[6]"), "C-40211");
        EXPECT_EQ(text("txtFinCo[7]"), "D-7233");
        fill("txtFinCo[1]", "9 NEW ROAD");
        fill("txtFinCo[5]", "1234");
        press("Alt+S Enter");
    });
    EXPECT_EQ(text("txtFinCo"), "MAKEBELIEVE ACCEPTANCE CORP.");
    EXPECT_EQ(focused(), "cboPmtType");
    EXPECT_EQ(deal.FinCo.SecAdr, "9 NEW ROAD");
    EXPECT_EQ(deal.FinCo.TtlAdr, "PO BOX 130");
    EXPECT_EQ(deal.FinCo.ZipExt, "1234");
    EXPECT_EQ(deal.FinCo.SecZipExt, "");
    EXPECT_EQ(deal.FinOrvCd.text(), "MBA");
    EXPECT_EQ(deal.Recap.FinResPct, 70);
}

TEST_F(CompanyWindowTest, TheProcessingFeeComesAndGoesWithTheCompany) {
    start();
    choose("MAKEBELIEVE ACCEPTANCE");
    press("Alt+E");
    fill("txtPFC", "75");
    EXPECT_EQ(deal.PFCAmt, 75_money);
    press("Alt+D");
    choose("ANYTOWN CREDIT UNION");
    EXPECT_FALSE(control("txtPFC").visible());
    EXPECT_EQ(deal.PFCAmt, 0_money);
}

TEST_F(CompanyWindowTest, TheReservePercentIsReadFromTheTypeCode) {
    const std::pair<const char*, Single> cases[] = {
        {"STDNYP012", 12}, {"STDNYN05 ", 5}, {"STDNYN000", 100}, {"STDNYNSPB", 100}, {"STD", 100}};
    for (const auto& [code, percent] : cases) {
        deal.FinCalcCd = code;
        acceptCompany({}, deal);
        EXPECT_EQ(deal.Recap.FinResPct, percent) << code;
    }
}

TEST_F(CompanyWindowTest, TheWholeMenuNameIsMatchedBeforeTheNameWithoutItsCode) {
    dornel::writeCompanies(dornel::financeCompanyFile,
                           {company("NORTH BANK-NB1", "FIRST"), company("NORTH BANK-NB2", "SECOND"),
                            company("NORTH BANK", "THIRD"), company("SOUTH BANK -SB", "FOURTH")});
    start();
    choose("NORTH BANK-NB2");
    EXPECT_EQ(deal.FinCo.Name, "SECOND");
    choose("NORTH BANK");
    EXPECT_EQ(deal.FinCo.Name, "THIRD");
    EXPECT_FALSE(takeListedCompany("south bank", deal));
    EXPECT_TRUE(takeListedCompany("SOUTH BANK", deal));
}

TEST_F(CompanyWindowTest, ALessorsTermsShowAtOnceAndEditingKeepsTheDealsOwn) {
    dornel::Companies lessors = dornel::readCompanies(dornel::lessorFile).list;
    lessors.back()[Company::Name] = lessors.back()[Company::MenuName];
    dornel::writeCompanies(dornel::lessorFile, lessors);
    start();
    enterLease();
    choose("PRETEND LEASE PARTNERS", [] {
        EXPECT_EQ(text(leaseBox(lease_box::Rate)), "0.00310");
        fill("txtFinCo[19]", "5678");
        click("cmdFinOK");
    });
    EXPECT_EQ(focused(), leaseBox(lease_box::Term));
    EXPECT_EQ(deal.LseCustMiles, 1000);
    EXPECT_EQ(deal.LseCo.SecZipExt, "5678");
    EXPECT_EQ(deal.LseRecap.FinResPct, 80);

    fill(leaseBox(lease_box::Rate), "0.002");
    fill(leaseBox(lease_box::CustMiles), "1100");
    const Deal before = deal;
    whenShown("frmFinCo", [] { press("Enter"); });
    menu("mnuFinEdit");
    press("Tab");
    EXPECT_TRUE(deal == before);
}

TEST_F(CompanyWindowTest, AListThatHasGoneOrIsEmptyLeavesTheDealItsCompany) {
    start();
    choose("ANYTOWN CREDIT UNION");
    const FinCoRec before = deal.FinCo;

    replaceFile(dornel::financeCompanyFile, "0\r\n");
    choose("SPECIMEN SAVINGS BANK");
    deleteFile(dornel::financeCompanyFile);
    expectMessage(HasSubstr("FINCO.TXT"), "FINCO - FORM LOAD");
    choose("SPECIMEN SAVINGS BANK");
    EXPECT_EQ(deal.FinCo, before);
    EXPECT_EQ(text("txtFinCo"), "ANYTOWN CREDIT UNION");
}

TEST_F(CompanyWindowTest, ATypedDoubleQuoteDoesNotSpoilTheDealsFile) {
    start();
    enterLoan();
    choose("ANYTOWN CREDIT UNION", [] {
        fill("txtFinCo[1]", "SUITE \"A\", 2ND FLOOR");
        press("Enter");
    });
    save("A100");
    restart();
    recall("A100");
    EXPECT_EQ(deal.FinCo.Adr, "SUITE 'A', 2ND FLOOR");
    EXPECT_EQ(deal.FinCo.City, "ANYTOWN");
    EXPECT_EQ(text("lblMPAmt"), "386.65");
}

TEST_F(CompanyWindowTest, ClearingCountsOnlyWithOk) {
    start();
    choose("ANYTOWN CREDIT UNION", [] {
        press("Alt+C");
        closeWindow();
    });
    EXPECT_EQ(deal.FinCo.Adr, "12 SAMPLE STREET");
    whenShown("frmFinCo", [] { press("Alt+C Enter"); });
    menu("mnuFinEdit");
    EXPECT_EQ(deal.FinCo, FinCoRec());
    EXPECT_EQ(deal.FinCalcCd, "STDNYN000");
}

}  // namespace
}  // namespace office::kesta

#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

using SideTabsTest = DeskTest;

TEST_F(SideTabsTest, ExtrasAreStoredAtOnceAndPricedWhenTheDealScreenComesBack) {
    start();
    enterLoan();
    press("Alt+E");
    type("500");
    fill("txtAddDesc[0]", "MATS, \"RUBBER\"");
    type("1x25");
    press("Tab");
    EXPECT_EQ(text("txtAdd[0]"), "125.00");
    EXPECT_EQ(trimRight(deal.Extras[1].Desc), "MATS RUBBER");
    EXPECT_EQ(deal.ExtrasTot, 625_money);
    EXPECT_EQ(text("lblAmtFin"), "20000.00");

    press("Shift+Tab");
    type("9");
    press("F10");
    EXPECT_EQ(text("txtAdd[0]"), "125");
    press("Alt+D");
    EXPECT_EQ(text("lblAmtFin"), "20625.00");
}

TEST_F(SideTabsTest, F8TakesARowOutOfTheTaxAtOnce) {
    start();
    enterLoan();
    fill(dealBox(retail_box::TaxRate), "10");
    press("Alt+E");
    fill("txtAdd[0]", "100");
    click("txtAdd[2]");
    type("300");
    press("F8");
    EXPECT_FALSE(checked("chkAddTax[2]"));
    EXPECT_EQ(focused(), "txtAdd[2]");
    press("Alt+D");
    EXPECT_EQ(text(dealBox(retail_box::SalesTax)), "2010.00");
}

TEST_F(SideTabsTest, ALeaseHasItsOwnRowsLocksAndGap) {
    configure([](Settings& settings) { settings.DefAdd[1] = {"ETCHING", "99"}; });
    start();
    press("Alt+E");
    click("txtAddDesc[0]");
    EXPECT_EQ(focused(), "txtAdd[0]");
    press("Shift+Tab");
    EXPECT_EQ(focused(), "chkTaxGap");

    press("Alt+D Alt+L Alt+E");
    EXPECT_EQ(text("lblAdd"), "Soft Add");
    type("400");
    press("Tab");
    type("BED LINER");
    fill("txtAdd[1]", "20");
    press("Space");
    fill("txtAdd[0]", "250");
    EXPECT_EQ(trimRight(deal.LseExtras[1].Desc), "BED LINER");
    EXPECT_EQ(deal.LseTaxExtras, 250_money);
    EXPECT_EQ(deal.LseExtrasAmt, 20_money);
    EXPECT_EQ(deal.LseGAPAmt, 400_money);
    EXPECT_EQ(deal.GAPAmt, 0_money);
    EXPECT_EQ(trimRight(deal.Extras[1].Desc), "ETCHING");
}

TEST_F(SideTabsTest, AClickedDescriptionTakesTyping) {
    start();
    press("Alt+E");
    click("txtAddDesc[3]");
    type("WAX");
    EXPECT_EQ(text("txtAddDesc[3]"), "WAX");
}

TEST_F(SideTabsTest, BirthDatesAreCompletedAndGiveAges) {
    start();
    press("Alt+C");
    const struct {
        const char *typed, *stored;
        int age;
        const char* message = nullptr;
    } cases[] = {
        {"12/31/60", "12/31/1960", 64},
        {"010260", "", 0, "INVALID - DATE: DATE FORMAT IS (##/##/####)"},
        {"1/2/19", "01/02/2019", 5},
        // No one is born in the future: the clock stands at March 15, 2024.
        {"7/4/34", "07/04/1934", 90},
        {"3/15/24", "03/15/2024", 0},
        {"3/16/24", "03/16/1924", 100},
        {"3/15", "03/15/2024", 0},
        {"3/16", "03/16/2023", 1},
        {"14/14/1990", "", 0, "ERROR - INVALID DATE"},
        {"", "", 0},
    };
    for (const auto& [typed, stored, age, message] : cases) {
        if (message) expectMessage(message);
        fill("txtCust[20]", typed);
        EXPECT_EQ(text("txtCust[20]"), stored);
        EXPECT_EQ(deal.CBy.DOB, stored);
        EXPECT_EQ(deal.CBy.Age, age) << typed;
    }
}

TEST_F(SideTabsTest, EnterLeavesANumberOrADateAsItIs) {
    start();
    press("Alt+C");
    fill("txtCust[12]", "123-45-6789");
    press("Shift+Tab Home Enter");
    EXPECT_EQ(text("txtCust[12]"), "123-45-6789");

    fill("txtCust[7]", "7/4/59");
    press("Shift+Tab Enter Tab");
    EXPECT_EQ(text("txtCust[7]"), "07/04/1959");
    EXPECT_EQ(deal.By.DOB, "07/04/1959");
    EXPECT_EQ(deal.By.Age, 65);

    press("Shift+Tab Backspace");
    EXPECT_EQ(text("txtCust[7]"), "");
}

TEST_F(SideTabsTest, AModelYearOfTwoDigitsLandsInItsCentury) {
    start();
    press("Alt+V");
    fill("txtSale[1]", "26");
    EXPECT_EQ(text("txtSale[1]"), "2026");
    press("Alt+S");
    fill("txtTrade[1]", "87");
    EXPECT_EQ(deal.Sale1.Year, "2026");
    EXPECT_EQ(deal.Trd1.Year, "1987");
}

TEST_F(SideTabsTest, FillInCopiesOnlyTheHouseholdWithTheBoxStillBeingTyped) {
    start();
    press("Alt+C");
    fill("txtCust[16]", "ELSEWHERE");
    fill("txtCust[0]", "SAMPLE  ");
    EXPECT_EQ(text("lblLastName"), "SAMPLE");
    fill("txtCust[1]", "PAT");
    fill("txtCust[12]", "123-45-6789");
    click("txtCust[8]");
    type("503-555-0101");
    press("Alt+B");
    EXPECT_EQ(deal.CBy, (PartyBlock{.LName = "SAMPLE", .Phone = "503-555-0101"}));
    EXPECT_EQ(text("txtCust[16]"), "");
    EXPECT_EQ(focused(), "txtCust[13]");
    press("Alt+O");
    EXPECT_EQ(deal.Oth, deal.CBy);
}

TEST_F(SideTabsTest, PageKeysGoRoundTheBlocksAndFindAMailingAddress) {
    configure([](Settings& settings) { settings.OptMailAdr = true; });
    start();
    press("Alt+C");
    const std::pair<const char*, const char*> steps[] = {
        {"PgDown", "txtCust[13]"}, {"PgDown", "txtCust[28]"}, {"PgDown", "txtCust[0]"}, {"PgUp", "txtCust[28]"}};
    for (const auto& [key, box] : steps) {
        press(key);
        EXPECT_EQ(focused(), box);
    }
    click("txtCust[39]");
    press("PgUp");
    EXPECT_EQ(focused(), "txtCust[13]");
}

TEST_F(SideTabsTest, AConsignerHasADateInPlaceOfTheNumber) {
    start();
    press("Alt+C");
    fill("txtCust[35]", "123-45/6789");
    EXPECT_EQ(deal.Oth.SSN, "123-456789");

    configure([](Settings& settings) { settings.OptConsign = true; });
    restart();
    press("Alt+C");
    fill("txtCust[35]", "3/5-/24");
    EXPECT_EQ(deal.Oth.SSN, "03/05/2024");
}

TEST_F(SideTabsTest, EachVehiclePageKeepsItsOwnFields) {
    configure([](Settings& settings) { settings.OptVehSale2 = true; });
    start();
    press("Alt+V");
    type("x1u");
    fill("txtSale[0]", "A/100");
    type("95");
    click("cmdSale");
    EXPECT_EQ(text("txtSale[0]"), "");
    fill("txtSale[0]", "B200");
    fill("txtSale[11]", "1/2/05");
    type("TOW BAR, AWNING");
    press("Enter Alt+S");
    click("cmdTrade");
    fill("txtTrade[15]", "EXAMPLE BANK ");

    EXPECT_EQ(deal.Sale1, (VehicleSlot{.StkNbr = "A100", .Year = "1995", .Status = "U"}));
    EXPECT_EQ(deal.Sale2, (VehicleSlot{.StkNbr = "B200", .LicExp = "01/02/2005", .Descr = "TOW BAR, AWNING\r\n"}));
    EXPECT_EQ(deal.Trd1, VehicleSlot());
    EXPECT_EQ(deal.Trd2, VehicleSlot{.LienHldr = "EXAMPLE BANK"});
    EXPECT_EQ(text("lblStkNbr"), "A100");
    press("Alt+V");
    EXPECT_EQ(text("txtSale[1]"), "1995");
}

TEST_F(SideTabsTest, ABadVinIsReportedOnceAndKept) {
    start();
    press("Alt+S");
    fill("txtTrade[8]", "1m8gdm9axkp042788");
    EXPECT_EQ(deal.Trd1.SerialNo, "1M8GDM9AXKP042788");

    expectMessage("ERROR IN VIN NUMBER");
    fill("txtTrade[8]", "1M8GDM9A1KP042788");
    EXPECT_EQ(deal.Trd1.SerialNo, "1M8GDM9A1KP042788");
    EXPECT_EQ(focused(), "txtTrade[9]");
}

TEST_F(SideTabsTest, CarInsuranceTidiesItsDatesAndDeductibles) {
    start();
    press("Alt+I");
    fill("txtCarIns[10]", "3/1/2024");
    expectMessage("ERROR - INVALID DATE");
    fill("txtCarIns[11]", "2/30/2025");
    fill("txtCarIns[12]", "250");
    EXPECT_EQ(text("txtCarIns[10]"), "03/01/2024");
    EXPECT_EQ(text("txtCarIns[11]"), "");
    EXPECT_EQ(text("txtCarIns[12]"), "250.00");
    press("Shift+Tab");
    EXPECT_EQ(text("txtCarIns[12]"), "250");
    EXPECT_EQ(text("txtCarIns[13]"), "0.00");
}

}  // namespace
}  // namespace office::kesta

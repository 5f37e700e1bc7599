#include "platform/files/file_system.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ToolsWindow : public DeskTest {
protected:
    enum Tool { Disclosure, GasMileage, TimeValue, CentsPerDay, Roll, Mortgage };

    void SetUp() override {
        start();
        enterLoan();
        deal.By.FirstMI = "PAT Q  ";
        deal.By.LName = "SAMPLE";
    }

    void use(Tool tool, std::function<void()> work) {
        whenShown("frmTools", std::move(work));
        menu("mnuTool[" + std::to_string(tool) + "]");
    }

    /// Prints the open panel by its key, and answers the sheet with plain line ends.
    std::string printed() {
        whenShown("frmPrinter", [] { press("Enter"); });
        expectMessage("INSERT BLANK PAPER IN PRINTER");
        press("Alt+P");
        EXPECT_THAT(focused(), testing::StartsWith("cmdExit"));
        return "\n" + replaceAll(ScratchOffice::printouts().at(0), lineEnd, "\n");
    }

    static void enterMortgage() {
        fill("txtMort[0]", "100000");
        fill("txtMort[1]", "1000");
        fill("txtMort[2]", "6");
    }
};

TEST_F(ToolsWindow, EveryToolFitsItsWindowAndLeavesByEsc) {
    const char* titles[] = {"DISCLOSURE",    "GAS MILEAGE",   "TIME VALUE MONEY",
                            "CENTS PER DAY", "ROLL FUNCTION", "MORTGAGE COMPARISON"};
    const Deal before = deal;
    for (const Screen size : {Screen{16000, 9000}, Screen{12000, 9000}, Screen{9600, 7200}}) {
        setScreen(size);
        for (const Tool tool : {Disclosure, GasMileage, TimeValue, CentsPerDay, Roll, Mortgage}) {
            use(tool, [&] {
                EXPECT_EQ(frontWindow()->text(), titles[tool]);
                EXPECT_THAT(layoutFaults(), IsEmpty()) << titles[tool] << " at " << size.width;
                press("Esc");
            });
        }
    }
    EXPECT_TRUE(deal == before);
    EXPECT_EQ(focused(), "cboSalesPers");
}

TEST_F(ToolsWindow, PrintsTheDisclosure) {
    deal.FinCo.Name = "SAMPLE BANK";
    use(Disclosure, [&] {
        EXPECT_EQ(text("lblDcl[16]") + " " + text("lblDiscl[15]"), "Finance Charge 3199.00");
        EXPECT_EQ(printed(), R"(
                                  DISCLOSURE

              Cash Price                           20000.00
              Extras                                   0.00
              Sales Tax                                0.00
              Cash Down                                0.00
              Pickup Payments                          0.00
              Trade Allowance                          0.00
              PayOff                                   0.00
              Total Down                               0.00
              Reg/Title Fees                           0.00
              Srv. Contract                            0.00
              Unpaid Balance                       20000.00
              Amount Financed                      20000.00
              APR                                      6.00
              Balloon                                  0.00
              Total Payments                       23199.00
              Finance Charge                        3199.00
              Deferred Price                       23199.00

         Includes       0.00 For Credit Life &       0.00 For Disability

         Financed At SAMPLE BANK
         For 60 Months At     386.65 Per Month



)");
        click("cmdExit[0]");
    });
}

TEST_F(ToolsWindow, PrintsNothingWhenCancelledAndReportsAFailure) {
    use(Disclosure, [&] {
        whenShown("frmPrinter", [] { press("Esc"); });
        click("cmdPrint[0]");
        whenShown("frmPrinter", [] { press("Enter"); });
        expectQuestion("INSERT BLANK PAPER IN PRINTER", Answer::Cancel);
        click("cmdPrint[0]");

        const FullDisk fullDisk;
        whenShown("frmPrinter", [] { press("Enter"); });
        expectMessage("INSERT BLANK PAPER IN PRINTER");
        expectMessage(testing::_, "TOOLS PRT DISCLOSURE");
        click("cmdPrint[0]");
        press("Esc");
    });
    EXPECT_THAT(ScratchOffice::printouts(), IsEmpty());
}

TEST_F(ToolsWindow, GasMileagePrintsWhatIsStillBeingTyped) {
    use(GasMileage, [&] {
        press("Tab");
        for (const char* figure : {"20", "30", "15000"}) {
            type(figure);
            press("Tab");
        }
        type("1.5");
        EXPECT_EQ(printed(), R"(
                                  GAS MILEAGE                   03/15/2024

         To: PAT Q SAMPLE

         Current Mileage   20 M.P.G

         Projected Mileage 30 M.P.G

         Drive Per Year    15000 Miles

         Average Gas Cost  $1.50 Per Gallon

         Gas Savings           $375.00 Per Year

         Total Gas Savings   $1,875.00 Over 60 Months

              Quoted Monthly Payment        $386.65

              Effective Monthly Payment     $355.40



)");
        click("txtGas[3]");
        EXPECT_EQ(text("txtGas[3]"), "1.5");
        fill("txtGas[3]", "1.259");
        EXPECT_EQ(text("txtGas[3]") + " " + text("lblGas[2]"), "$1.26 $314.75");
        press("Alt+E");
    });
    use(GasMileage, [&] {
        fill("txtGas[0]", "25");
        fill("txtGas[0]", "40000");
        EXPECT_EQ(text("txtGas[0]"), "25");
        EXPECT_EQ(text("lblGas[2]"), "");
        press("Alt+E");
    });
}

TEST_F(ToolsWindow, TimeValueShowsAndPrintsOnlyTheCountThatItUses) {
    use(TimeValue, [&] {
        EXPECT_EQ(text("lblTimeVal[5]") + " " + text("lblTimeVal[7]"), "$0.00 $3,199.00");
        fill("txtTimeVal[0]", "10");
        fill("txtTimeVal[1]", "1");
        fill("txtTimeVal[1]", "40000");
        EXPECT_EQ(printed(), R"(
                                  TIME VALUE MONEY              03/15/2024

         To PAT Q SAMPLE

         If You Deposit  $20,000.00

         At 10.00 % Interest

         Compounded 1 Times Per Year

         For 5 Years

         You Would Have  $32,210.20

         For A Total Gain Of  $12,210.20

         Your Finance Charge Is   $3,199.00

         So Your Cost of The Financing Would Be  -$9,011.20



)");
        press("Esc");
    });
}

TEST_F(ToolsWindow, PrintsTheCentsPerDayOfTypedPremiums) {
    click("chkInputPrem");
    fill("txtLFAmt", "365");
    fill("txtAHAmt", "730");
    fill(dealBox(retail_box::SrvCnt), "1095");
    pick(worksheet().retail.serviceTerms.name(), "24 MO./24000 Mi.");
    use(CentsPerDay, [&] {
        EXPECT_EQ(printed(), R"(
                               CENTS PER DAY

                             FAMILY PROTECTION

         GROSS 60 Month Coverage

                   With/Disability               No Disability

         Joint            0.60                          0.20

         Single           0.60                          0.20

         ____________________________________________________________

                             SERVICE PROTECTION

                               24 MO./24000 Mi.

                                      1.50




)");
        press("Esc");
    });
}

TEST_F(ToolsWindow, CentsPerDayLeavesABalloonDealAsItWas) {
    deal.Msrp = 20000_money;
    deal.BlnPct = 40;
    control(dealBox(retail_box::Balloon)).setText("8000");
    fill(dealBox(retail_box::Apr), "0");
    const Deal before = deal;
    ASSERT_EQ(before.Balloon, 8000_money);
    use(CentsPerDay, [] { press("Esc"); });
    EXPECT_TRUE(deal == before);
}

TEST_F(ToolsWindow, RollShowsTheNewFigureAndItsPaymentOnTheWorksheet) {
    use(Roll, [] {
        press("Alt+O");
        EXPECT_EQ(focused(), "txtRoll");
        type("350");
        press("Enter");
    });
    EXPECT_EQ(text(dealBox(retail_box::CashDown)), "1896.00");
    EXPECT_EQ(text("lblMPAmt"), "350.00");
    // 60 payments on what is left of the 20,000.
    EXPECT_EQ(text("lblAmtFin"), "18104.00");
    EXPECT_EQ(text("lblTtlPmts"), "21000.00");
    EXPECT_EQ(text("lblFinChrg"), "2896.00");
    EXPECT_EQ(text("lblDefPr"), "22896.00");

    // With one payment, every cent of the price shows, and the roll must end with steps of a cent.
    fill(dealBox(retail_box::Term), "1");
    use(Roll, [] {
        click("optRoll[0]");
        EXPECT_EQ(frontWindow()->left(), 3500);
        fill("txtRoll", "1000");
        press("Enter");
    });
    EXPECT_EQ(text(dealBox(retail_box::CashPrice)), "2891.03");
    EXPECT_EQ(text("lblMPAmt"), "1000.00");
}

TEST_F(ToolsWindow, RollsALeaseByItsOwnFigures) {
    enterLease();
    use(Roll, [] {
        EXPECT_EQ(text("optRoll[0]") + ", " + text("optRoll[4]"), "Cap Cost, Lease Rate");
        EXPECT_FALSE(control("optRoll[5]").visible());
        click("optRoll[4]");
        // 430.42 of depreciation, and the factor times 45,495.
        fill("txtRoll", "521.41");
        press("Enter");
    });
    EXPECT_EQ(text(leaseBox(lease_box::Rate)), "0.00200");
    EXPECT_EQ(text("lblLsePmt"), "521.41");
}

// At a factor of 0.001529, 430.42 of depreciation and 69.56 of rent on 45,495; the 0.00153 that the box shows would
// make the rent 69.61.
TEST_F(ToolsWindow, ARolledMoneyFactorKeepsItsPaymentThroughRecalculationAndRecall) {
    enterLease();
    use(Roll, [] {
        click("optRoll[4]");
        fill("txtRoll", "500");
        press("Enter");
    });
    const auto expectRolledLease = [] {
        EXPECT_EQ(text(leaseBox(lease_box::Rate)), "0.00153");
        EXPECT_EQ(text("lblLsePmt"), "499.98");
        EXPECT_EQ(text("lblLseTtlPmts"), "17999.28");  // 36 payments
    };
    expectRolledLease();

    click(leaseBox(lease_box::Rate));
    press("Tab");
    fill(leaseBox(lease_box::CashDown), "0");
    expectRolledLease();

    deal.Sale1.StkNbr = "4512";
    deal.By.LName = "SAMPLE";
    makeFolder(dealFolder);
    for (const char* command : {"mnuSave", "mnuRecall"}) {
        whenShown("StorRecl", [] {
            control<TextBox>("txtStkNbr").selectAll();
            type("4512");
            press("Enter");
        });
        menu(command);
    }
    expectRolledLease();
    EXPECT_EQ(deal.LseRate, 0.001529);

    fill(leaseBox(lease_box::Rate), "0.00153");
    EXPECT_EQ(text("lblLsePmt"), "500.03");
}

TEST_F(ToolsWindow, ARollThatFailsChangesNothing) {
    const Deal before = deal;
    expectMessage(HasSubstr("CANNOT BE REACHED"), "TOOLS ROLL CALC");
    use(Roll, [] {
        fill("txtRoll", "9999999");
        press("Enter");
    });
    EXPECT_EQ(boxes().back().message.icon, Icon::Critical);
    EXPECT_TRUE(deal == before);
    EXPECT_EQ(text("lblMPAmt"), "386.65");
}

TEST_F(ToolsWindow, MortgageKeepsItsResultsWhenAPaymentIsRefused) {
    use(Mortgage, [&] {
        EXPECT_FALSE(control("cmdMGNext[0]").enabled());
        enterMortgage();
        expectMessage(HasSubstr("Payment not sufficient"));
        click("txtMort[1]");
        type("500");
        click("pbxTool[5]");

        std::vector<std::string> figures;
        for (int index = 0; index <= 12; ++index) figures.push_back(text("lblMort[" + std::to_string(index) + "]"));
        EXPECT_THAT(figures, ElementsAre("20,000", "3,199", "11", "6", "$138,000", "20,000", "80,000", "8", "6",
                                         "102,000", "$36,000", "$32,801", "SAMPLE MOTORS"));
        press("Esc");
    });
}

TEST_F(ToolsWindow, MortgagePagesThroughTheYearsUntilBothArePaidOff) {
    use(Mortgage, [&] {
        enterMortgage();
        press("Alt+N");
        EXPECT_FALSE(control("pbxTool[5]").enabled());
        EXPECT_THAT(layoutFaults(), ElementsAre("pbxTool[6] overlaps pbxTool[5]"));
        EXPECT_THAT((std::array{text("lblMort2[0]"), text("lblMort2[3]"), text("lblMGBal[0]"), text("lblMRInt[0]"),
                                text("lblMRPrin[0]"), text("lblMort2[4]"), text("lblMort2[6]")}),
                    ElementsAre("1", "$80,000", "99,500", "400", "600", "$6,168", "$12,000"));
        for (int page = 0; page < 20; ++page) press("Alt+N");
        EXPECT_EQ(text("lblMort2[0]"), "12");
        press("Esc");
    });
}

}  // namespace
}  // namespace office::kesta

#include "tests/kesta/forms/page_fields.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char odometerProgram[] = "FORMS\\ODOMETER";

class FormsMenu : public DeskTest {
protected:
    void SetUp() override {
        ScratchOffice::addRecordingProgram(odometerProgram);
        start();
        enterLoan();
        deal.Sale1.StkNbr = "A100";
        deal.By.LName = "O'SAMPLE; $(x)";
    }

    void openMenu(std::function<void()> work) {
        whenShown("frmMenu", std::move(work));
        press("Ctrl+F");
    }

    static PageFields pageHandedOver() {
        const auto arguments = ScratchOffice::recordedArguments(odometerProgram);
        EXPECT_EQ(arguments.size(), 1);
        return PageFields(arguments.at(0));
    }
};

TEST_F(FormsMenu, HandsTheDealToTheChosenProgramAndClosesTheDesk) {
    click("chkPPInt");
    control("txtCarIns[9]").setText("POLICY 7");
    openMenu([] {
        EXPECT_EQ(frontWindow()->text(), "FORM MENU - Printing for SAMPLE MOTORS");
        EXPECT_THAT(layoutFaults(), testing::IsEmpty());
        press("Enter");
        type("5");
        EXPECT_EQ(text("lblFrmNbr"), "5");
        press("Enter");
    });
    EXPECT_EQ(front(), "");

    const PageFields page = pageHandedOver();
    EXPECT_THAT(page.counts, ElementsAre(47, 74, 47, 69, 21, 45, 80));
    EXPECT_THAT((std::array{page.at('M', 1), page.at('M', 16), page.at('M', 27), page.at('M', 32), page.at('D', 12),
                            page.at('D', 27), page.at('C', 1)}),
                ElementsAre("SAMPLE MOTORS", "POLICY 7", "2", testing::EndsWith("DEALS\\A100.W"), "1", "386.65",
                            "O'SAMPLE; $(x)"));
}

// The office's pack of 300 and service-contract cost of 600, against a price of 20,000 and a contract sold for 1,500.
TEST_F(FormsMenu, ThePageCarriesTheRecapOfTheDealAsItIsNowThoughItWasNeverOpened) {
    configure([](Settings& settings) {
        settings.DefPack = "300";
        settings.DefSrvCost = 600_money;
    });
    restart();
    enterLoan();
    fill(dealBox(retail_box::SrvCnt), "1500");
    deal.Sale1.StkNbr = "A100";
    deal.By.LName = "SAMPLE";
    openMenu([] {
        type("5");
        press("Enter");
    });
    const PageFields page = pageHandedOver();
    EXPECT_THAT((std::array{page.at('R', 12), page.at('R', 24), page.at('R', 34), page.at('R', 35)}),
                ElementsAre("19700", "900", "900", "20600"));
}

TEST_F(FormsMenu, OpensByItselfOnADealNamedAtTheStart) {
    enterLease();
    openMenu([] { press("Esc"); });
    whenShown("frmMenu", [] {
        EXPECT_EQ(items("lstForms").at(0), "  1) LEASE CONTRACT");
        doubleClick("lstForms", "  5) ODOMETER STATEMENT - VEHICLE SOLD");
    });
    restart("..\\DEALS\\A100.W");
    EXPECT_EQ(front(), "");
    EXPECT_EQ(pageHandedOver().at('L', 2), "30000");
}

TEST_F(FormsMenu, StaysOpenWhenAProgramCannotBeStarted) {
    openMenu([&] {
        expectMessage("No program is set for the form \"RETAIL CONTRACT\".", "MENU - DO FORM");
        press("Down Enter");
        expectMessage("File not found: .\\FORMS\\DORDER", "MENU - DO FORM");
        press("Down Down Enter");
        EXPECT_EQ(front(), "frmMenu");
        click("cmdCancel");
    });
    EXPECT_EQ(front(), "frmKesta");
}

TEST_F(FormsMenu, LeavingInAnyWayBringsBackThePrinterAndTheDealer) {
    for (const auto leave : {+[] { press("Esc"); }, +[] { closeWindow(); }}) {
        deal.PrtSet = "3100";
        deal.DlrIndex = noDealer;
        KSFlags.settings.PrtType = KSFlags.settings.PrtType2 = 0;
        whenShown("frmMenu", [&] {
            EXPECT_EQ(KSFlags.dealer.DlrName, "");
            leave();
        });
        worksheet().runFormsMenu();
        EXPECT_THAT((std::array{KSFlags.settings.PrtType, KSFlags.settings.PrtType2}), ElementsAre(3, 1));
        EXPECT_EQ(KSFlags.dealer.DlrName, "SAMPLE MOTORS");
    }
}

}  // namespace
}  // namespace office::kesta

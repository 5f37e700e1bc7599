#include <filesystem>
#include <fstream>

#include "kesta/recap/recap_entries.h"
#include "kesta/storage/deal_store.h"
#include "kesta/storage/pending_index.h"
#include "platform/files/file_system.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

using namespace recap_box;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The office's settings have two cost lines, "GAP" and "EXTRAS".
class RecapWindow : public DeskTest {
protected:
    std::string box(int index) const {
        return (deal.LseMode ? "txtLseRecap[" : "txtRecap[") + std::to_string(index) + "]";
    }

    void inRecap(const std::function<void()>& work) {
        whenShown("frmRecap", [&] {
            work();
            if (front() == "frmRecap") press("Alt+E");
        });
        press("Alt+=");
    }

    void startStoredLoan() {
        start();
        enterLoan();
        deal.Sale1.StkNbr = "4512";
        deal.By.LName = "SAMPLE";
        makeFolder(dealFolder);
        BuildFile(pendingIndexPath());
        replaceFile(workingFile, "the deal");
        worksheet().takeFile(keepFile(workingFile));
    }

    void print(Answer atPaperPrompt = Answer::Ok, const char* failure = nullptr) {
        whenShown("frmPrinter", [] { press("Enter"); });
        expectQuestion("INSERT BLANK SHEET IN PRINTER", atPaperPrompt);
        if (failure) expectMessage(testing::_, failure);
        press("Alt+P");
    }

    static constexpr char workingFile[] = "..\\DEALS\\4512.W";
};

TEST_F(RecapWindow, ShowsARetailDealAndFollowsEachEntry) {
    start();
    enterLoan();
    inRecap([&] {
        EXPECT_FALSE(control("pbxRecap[1]").visible());
        EXPECT_EQ(focused(), box(BuyRate));
        EXPECT_EQ(text("lblMoPmt"), "386.65");
        EXPECT_EQ(text("lblFinChrg"), "3199.00");
        EXPECT_EQ(text("lblTerm"), "60");

        fill(box(BuyRate), "5");  // 377.42 a month
        fill(box(FinResPct), "50");
        EXPECT_EQ(text(box(FinRes)), "276.90");
        fill(box(Acv), "500");
        EXPECT_EQ(text("lblOUAllow") + " " + text("lblOverAllow"), "Under-Allowance 500.00");
        fill(box(Invoice), "18000");
        fill(box(AddCost2), "100");
        fill(box(Comm1Pct), "25");
        fill(box(RcpCost2), "30");
        EXPECT_EQ(text("lblTtlCost"), "18100.00");
        EXPECT_EQ(text("lblUnitPrft"), "2400.00");
        EXPECT_EQ(text(box(Comm1)), "600.00");
        EXPECT_EQ(text("lblCost2[3]"), "-30.00");
        EXPECT_EQ(text("lblTtlRes"), "246.90");
        EXPECT_EQ(text("lblTtlProfit"), "2046.90");
    });
    EXPECT_EQ(deal.MoPmt, 386.65_money);
    EXPECT_EQ(deal.LseRecap.Invoice, 0_money);
}

TEST_F(RecapWindow, ShowsALeaseInItsLessorsTerms) {
    start();
    enterLease();
    deal.LseRegFin = true;
    inRecap([&] {
        EXPECT_FALSE(control("pbxRecap[0]").visible());
        EXPECT_EQ(text("lblNetCapCost"), "30495.00");
        EXPECT_EQ(text("lblLseRate"), "0.00275");
        EXPECT_EQ(text("Label54"), "Fin. Initial Fee");
        EXPECT_EQ(text("Label55"), "Financed Reg/Title");
        EXPECT_EQ(text("lblLseDoc"), "Upfront Doc Fee");

        fill(box(BuyRate), ".002");  // A rent of 90.99 a month in place of 125.11.
        fill(box(FinResPct), "100");
        EXPECT_EQ(text(box(BuyRate)), "0.00200");
        EXPECT_EQ(text("lblLseTtlRes"), "1228.32");

        deal.LseCalcCd = "GMC";
        fill(box(BuyRate), "5.5");
        EXPECT_EQ(text(box(BuyRate)), "5.50");
    });
}

TEST_F(RecapWindow, EveryBoxKeepsItsOwnFigureAndTabRunsDownThem) {
    configure([](Settings& settings) {
        settings.OptASMComm = true;
        settings.RcpLines[3].Title = settings.LseRcpLines[3].Title = "UNDERCOAT";
    });
    start();
    deal.Recap.CalcFlags = deal.LseRecap.CalcFlags = "0000";
    for (const auto enterDeal : {enterLoan, enterLease}) {
        enterDeal();
        inRecap([&] {
            for (int index = 0; index < count; ++index) {
                if (focused().starts_with("chk")) press("Tab");
                EXPECT_EQ(focused(), box(index));
                type(std::to_string(index + 1));
                press("Tab");
            }
            EXPECT_THAT(layoutFaults(), IsEmpty());
        });
        inRecap([&] {
            for (int index = 0; index < count; ++index) EXPECT_EQ(Val(text(box(index))), index + 1);
        });
    }
}

TEST_F(RecapWindow, StaysInsideItsWindowOnEveryScreen) {
    for (const int pixels : screenPixelHeights) {
        setScreen({16000, 9000}, pixels);
        restart();
        for (const auto enterDeal : {enterLoan, enterLease}) {
            enterDeal();
            inRecap([&] { EXPECT_THAT(layoutFaults(), IsEmpty()) << pixels; });
        }
    }
}

TEST_F(RecapWindow, HidesTheRowsThatTheOfficeDoesNotUse) {
    configure([](Settings& settings) { settings.OptAdmin = false; });
    start();
    inRecap([&] {
        for (const char* name :
             {"lblAdmin", "lblAdminFee", "txtRecap[15]", "chkASMComm", "lblCost3[1]", "txtRecap[21]"})
            EXPECT_FALSE(control(name).visible()) << name;
        EXPECT_EQ(text("lblDoc[1]"), "");
        EXPECT_EQ(text("lblCost1[0]"), "GAP");
    });
}

TEST_F(RecapWindow, BoxesTakeTheDesksEditingKeys) {
    start();
    deal.Recap.Pack = 1234.5_money;
    inRecap([&] {
        press("Tab Tab Tab");
        EXPECT_EQ(text(box(Pack)), "1234.5");
        type("x,");
        press("Enter Alt+=");
        EXPECT_EQ(text(box(Pack)), "1234.5");
        type("9");
        EXPECT_EQ(text(box(Pack)), "9");
        press("F10");
        EXPECT_EQ(text(box(Pack)), "1234.50");
        press("Alt+Del Tab");
        EXPECT_EQ(text(box(Pack)), "0.00");
        type("New tires, 4");
        closeWindow();
    });
    EXPECT_EQ(deal.Recap.AddCosts[1].Desc, "New tires 4");
}

TEST_F(RecapWindow, AnAmountTooLargeGivesWayToTheOldOne) {
    start();
    enterLease();
    inRecap([&] {
        fill(box(Invoice), "28000");
        expectMessage("Overflow", "LSE RECAP");
        fill(box(Invoice), "99999999999999999999");
        EXPECT_EQ(text(box(Invoice)), "28000.00");
    });
}

TEST_F(RecapWindow, AnUncheckedAmountStaysAsTypedAndTheFlagsAreKept) {
    start();
    enterLoan();
    inRecap([&] {
        fill(box(FinRes), "250");
        EXPECT_EQ(text(box(FinRes)), "0.00");
        click(box(FinRes));
        press("F8 Alt+Del");
        type("250");
        press("Tab");
        EXPECT_EQ(text("lblTtlRes"), "250.00");
        click("chkComm1");
        menu("mnuExit");
    });
    EXPECT_EQ(deal.Recap.CalcFlags, "0110");
    EXPECT_EQ(deal.LseRecap.CalcFlags, "1111");

    deal.Recap.CalcFlags = "71";
    expectMessage(testing::_, "FILL RECAP");
    inRecap([] {});
    EXPECT_EQ(deal.Recap.CalcFlags, "0100");
}

TEST_F(RecapWindow, PrintsWhatWasJustTypedAndMarksTheDeal) {
    startStoredLoan();
    inRecap([&] {
        press("Tab Tab");
        type("18000");
        print();
        EXPECT_EQ(focused(), box(BuyRate));
    });
    EXPECT_THAT(office.printouts(), ElementsAre(HasSubstr("UNIT PROFIT..............:   2000.00\r\n")));
    EXPECT_THAT(listFiles(dealFolder), ElementsAre("4512.R", "PenFile.MDB"));
    EXPECT_EQ(text("lblStock"), "..\\DEALS\\4512.R");
    EXPECT_EQ(text("lblDealStat"), "R");

    // The file holds the deal as it was printed, though the deal had not been stored since it was priced.
    restart("..\\DEALS\\4512.R|");
    EXPECT_EQ(text("lblMPAmt"), "386.65");
    inRecap([&] { EXPECT_EQ(text(box(Invoice)), "18000.00"); });

    enterLease();
    inRecap([&] { print(); });
    EXPECT_THAT(office.printouts().back(), HasSubstr("LEASE RECAP"));
}

TEST_F(RecapWindow, ASheetThatIsCancelledOrFailsChangesNothing) {
    startStoredLoan();
    inRecap([&] {
        whenShown("frmPrinter", [] { press("Esc"); });
        press("Alt+P");
        print(Answer::Cancel);
        {
            // The deal is stored before it is printed.
            const FullDisk fullDisk;
            print(Answer::Ok, storeTitle);
        }
        // A print folder that cannot be made leaves the deal stored but not recapped.
        const std::filesystem::path printFolder = std::filesystem::path(office.root()) / "PRINTS";
        std::filesystem::remove_all(printFolder);
        std::ofstream(printFolder) << "no folder";
        print(Answer::Ok, "PRINT RECAP");
        std::filesystem::remove(printFolder);
    });
    EXPECT_THAT(listFiles(dealFolder), ElementsAre("4512.W", "PenFile.MDB"));
    EXPECT_EQ(text("lblStock"), workingFile);
    EXPECT_EQ(deal.DealStat, "W");
}

TEST_F(RecapWindow, ClosesWithTheDeskWhenTheListEditorTakesOver) {
    office.addRecordingProgram("Dornel");
    start();
    inRecap([] { press("Ctrl+F1"); });
    EXPECT_THAT(loadedWindows(), IsEmpty());
    EXPECT_THAT(office.recordedArguments("Dornel"), testing::SizeIs(1));
}

TEST_F(RecapWindow, ANewDealCountsTheDefaultCostsBeforeTheRecapIsOpened) {
    configure([](Settings& settings) { settings.DefPack = "300"; });
    start();
    EXPECT_EQ(deal.Recap.TotCost, 300_money);
}

}  // namespace
}  // namespace office::kesta

#include "kesta/posting/inventory_link.h"
#include "tests/kesta/posting/finished_deal.h"
#include "tests/kesta/worksheet/windows/desk_test.h"
#include "veq/records/inventory.h"

namespace office::kesta {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class InventoryPanelsTest : public DeskTest {
protected:
    void SetUp() override {
        createWithFolder(inventoryFile, veq::inventoryTable());
        for (const char* number : {"A1", "B2", "C3"}) {
            inventory().insert(
                Row(veq::inventoryTable()).set("StkNbr", number).set("Make", "ZEPHYR").set("Price", "12500"));
        }
        start();
        enterLoan();
    }

    static Database inventory() { return veq::openInventory(inventoryFile); }
    static std::string found() { return text("lblStkFound[1]"); }

    void inWindow(std::string_view key, std::function<void()> work) {
        whenShown("frmMisc", std::move(work));
        press(key);
    }
};

TEST_F(InventoryPanelsTest, AVehicleIsFoundAndTakenWithTheKeyboardAlone) {
    inWindow("F9", [] {
        EXPECT_THAT(layoutFaults(), IsEmpty());
        press("Enter");
        EXPECT_EQ(focused(), "txtStkNbr");
        type("b");
        press("Enter");
        EXPECT_EQ(found(), "B2");
        EXPECT_FALSE(control("txtStkNbr").enabled());
        press("Enter");
    });
    EXPECT_EQ(deal.Sale1.Make, "ZEPHYR");
    EXPECT_EQ(text("lblStkNbr"), "B2");
    EXPECT_EQ(text("txtSale[0]"), "B2");
    EXPECT_EQ(text(dealBox(retail_box::CashPrice)), "12500.00");
    EXPECT_EQ(text(leaseBox(lease_box::CapCost)), "12500.00");
    EXPECT_EQ(deal.AmtFin, 12500_money);
}

TEST_F(InventoryPanelsTest, SteppingStopsAtEachEndAndATradeLeavesThePriceAlone) {
    inWindow("F9", [] {
        type("B2");
        press("Alt+F Alt+N Alt+N");
        EXPECT_EQ(found(), "C3");
        EXPECT_FALSE(control("cmdNext").enabled());
        press("Alt+P Alt+P Alt+P");
        EXPECT_EQ(found(), "A1");
        EXPECT_FALSE(control("cmdPrevious").enabled());
        EXPECT_TRUE(control("cmdNext").enabled());
        EXPECT_EQ(focused(), "cmdOK[0]");
        click("optVeqTo[3]");
        press("Enter");
    });
    EXPECT_EQ(deal.Trd2.StkNbr, "A1");
    EXPECT_EQ(deal.CashPrice, 20000_money);
}

TEST_F(InventoryPanelsTest, OnlyAVehicleThatWasShownAndAcceptedIsCopied) {
    const Deal before = deal;
    inWindow("F9", [] { press("Alt+O"); });
    inWindow("F9", [] {
        type("A1");
        press("Enter Alt+X");
    });
    inWindow("F9", [this] {
        type("A1");
        press("Enter");
        inventory().remove({"StkNbr", Is::Equal, "A1"});
        expectMessage(HasSubstr("A1"), "MISC - VEQ OK");
        press("Enter");
    });

    replaceFile(inventoryFile, std::string(4096, 'x'));
    inWindow("F9", [this] {
        type("B2");
        expectMessage(HasSubstr("VEQDATA"), "MISC - FIND CMD");
        press("Enter Alt+O");
    });
    EXPECT_TRUE(deal == before);
}

TEST_F(InventoryPanelsTest, PostingATradeClosesTheWindowWhateverComesOfIt) {
    deal.Trd2.StkNbr = "T2";
    const auto postSecondTrade = [this](const char* price) {
        inWindow("Ctrl+P", [price] {
            EXPECT_THAT(layoutFaults(), IsEmpty());
            click("optPost[1]");
            fill("txtPost[0]", price);
            type("5200");
            press("Alt+P");
        });
    };

    expectMessage("NO TRADE INFO TO POST", "KESTA");
    inWindow("Ctrl+P", [] { press("Alt+P"); });
    expectMessage(HasSubstr("Price takes at most 10"), "MISC - POST CMD");
    postSecondTrade("12345678901");
    postSecondTrade("6995");
    expectMessage(HasSubstr("Vehicle not posted!"), "KESTA");
    postSecondTrade("1");

    const Row posted = inventory().find({"StkNbr", Is::Equal, "T2"}).value();
    EXPECT_EQ(posted.text("Price"), "6995");
    EXPECT_EQ(posted.text("Invoice"), "5200");
}

}  // namespace
}  // namespace office::kesta

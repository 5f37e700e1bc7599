#pragma once

#include "kesta/recap/recap_entries.h"
#include "kesta/storage/deal_name.h"
#include "kesta/storage/pending_index.h"
#include "tests/kesta/posting/finished_deal.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {

/// A desk on a 20,000 loan for stock number 4512, whose working file is in the deal folder.
class StoredDealTest : public DeskTest {
protected:
    void SetUp() override {
        configure([](Settings& settings) { settings.OptPKExpt = true; });
        start();
        enterLoan();
        deal.Sale1.StkNbr = "4512";
        deal.By.LName = "SAMPLE";
        makeFolder(dealFolder);
        BuildFile(pendingIndexPath());
        replaceFile("..\\DEALS\\4512.W", "the deal");
        worksheet().takeFile(keepFile("..\\DEALS\\4512.W"));
        worksheet().showHeadings();
    }

    /// Prices the loan for the dealership in its recap, opened and closed again: a buy rate of 5 % with half the
    /// spread as the reserve, an invoice of 18,000 and a first commission of 25 %. `more` is typed before it closes.
    void enterRecap(const std::function<void()>& more = [] {}) {
        whenShown("frmRecap", [&] {
            for (const auto& [box, figure] : {std::pair(recap_box::BuyRate, "5"),
                                              {recap_box::FinResPct, "50"},
                                              {recap_box::Invoice, "18000"},
                                              {recap_box::Comm1Pct, "25"}})
                fill(recapBox(box), figure);
            more();
            press("Alt+E");
        });
        press("Alt+=");
    }

    static std::string recapBox(recap_box::Index box) { return "txtRecap[" + std::to_string(box) + "]"; }

    /// The deal, both screens, the file and the path that the desk remembers all have this status.
    void expectStatus(const std::string& letter) const {
        EXPECT_EQ(deal.DealStat, letter);
        EXPECT_EQ(text("lblDealStat"), letter);
        EXPECT_EQ(text("lblLseStat"), letter);
        EXPECT_THAT(listFiles(dealFolder, "4512.*"), testing::ElementsAre("4512." + letter));
        EXPECT_EQ(text("lblStock"), "..\\DEALS\\4512." + letter);
    }

    /// The desk, started again on the deal's file of this status, shows a loan whose payment is `payment`.
    static void expectFileHolds(const std::string& letter, const std::string& payment) {
        restart("..\\DEALS\\4512." + letter + "|");
        EXPECT_EQ(text("lblMPAmt"), payment);
    }
};

}  // namespace office::kesta

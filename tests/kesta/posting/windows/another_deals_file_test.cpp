#include "kesta/posting/log_export.h"
#include "kesta/posting/posting_file.h"
#include "kesta/storage/deal_file.h"
#include "kesta/storage/deal_store.h"
#include "orvlog/records/log_table.h"
#include "tests/kesta/posting/windows/stored_deal_test.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char overwriteQuestion[] = "OVER-WRITE EXISTING DEAL";

/// A new deal typed with the stock number of another deal, which is logged and finalized.
class AnotherDealsFileTest : public StoredDealTest {
protected:
    void SetUp() override {
        StoredDealTest::SetUp();
        createWithFolder(logFile, orvlog::logTable());
        deleteFile("..\\DEALS\\4512.W");
        StoredDeal logged;
        logged.deal.By.LName = "OTHER";
        Messages messages;
        storeDeal(logged, *DealName::ofFile(dealFolder, "4512.F"), messages);
        Database(logFile, orvlog::logTable())
            .insert(Row(orvlog::logTable()).set("LNKey", "OTHER4512").set("StkNbr", "4512"));
        worksheet().lblStock.setText("");
    }

    /// `atOverwrite` answers the store's question.
    void printRecap(Answer atOverwrite) {
        whenShown("frmRecap", [this, atOverwrite] {
            whenShown("frmPrinter", [] { press("Enter"); });
            expectQuestion("INSERT BLANK SHEET IN PRINTER", Answer::Ok);
            expectQuestion(overwriteQuestion, atOverwrite);
            press("Alt+P");
            if (front() == "frmRecap") press("Alt+E");
        });
        press("Alt+=");
    }

    void post(Answer atOverwrite) {
        expectQuestion("POST DEAL", Answer::Ok, "KESTA");
        expectQuestion(overwriteQuestion, atOverwrite);
        worksheet().menus.mnuPostDeal.onClick.raise();
        settle();
    }

    /// Its buyer, for each file of the stock number.
    static std::vector<std::string> buyers() {
        std::vector<std::string> names;
        Messages messages;
        for (const std::string& file : listFiles(dealFolder, "4512.*"))
            names.push_back(file + " " + readDealFile(dealFolder + file, messages).deal.By.LName);
        return names;
    }
};

TEST_F(AnotherDealsFileTest, IsReplacedByNoCommandUnasked) {
    expectMessage("Duplicate Stock #'s not allowed.\r\rDeal not exported!", "KESTA");
    whenShown("frmMisc", [] { press("Alt+E"); });
    press("Ctrl+E");
    EXPECT_EQ(Database(logFile, orvlog::logTable()).count(), 1u);

    printRecap(Answer::No);
    EXPECT_THAT(office.printouts(), IsEmpty());

    post(Answer::No);
    EXPECT_FALSE(ExistFile(postingFile));

    expectQuestion(overwriteQuestion, Answer::No);
    press("Ctrl+F");
    EXPECT_EQ(front(), "frmKesta");
    EXPECT_THAT(buyers(), ElementsAre("4512.F OTHER"));
    EXPECT_EQ(text("lblStock"), "");

    // Once the user has let it go, the file is the desk's own.
    expectQuestion(overwriteQuestion, Answer::Yes);
    whenShown("frmMenu", closeWindow);
    press("Ctrl+F");
    EXPECT_THAT(buyers(), ElementsAre("4512.W SAMPLE"));
    whenShown("frmMenu", closeWindow);
    press("Ctrl+F");
    EXPECT_EQ(text("lblStock"), "..\\DEALS\\4512.W");
}

}  // namespace
}  // namespace office::kesta

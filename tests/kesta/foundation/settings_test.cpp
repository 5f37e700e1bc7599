#include "kesta/foundation/dealer.h"
#include "kesta/foundation/initialize.h"
#include "kesta/foundation/settings_file.h"
#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

std::string repeated(std::string_view items, int count) {
    std::string text;
    for (int done = 0; done < count; ++done) text += items;
    return text;
}

/// The items of a settings file as the deal desk writes it: 117 on the first line and 44 on the second.
const std::string firstLine =
    R"(#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,#TRUE#,"5000/10",#TRUE#,"FIRE",#FALSE#,#TRUE#,#FALSE#,#FALSE#,)"
    R"(#TRUE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,"MATS",#TRUE#,)" +
    repeated(R"("",#FALSE#,)", 30) + R"("WAX",#TRUE#,"01","03","TRIM","G","G","GAP","","","",)" +
    R"("","","","","","","04","16","CARE",48,45,"GJ","EFS",36,"NN","RFS",3,1,6.25,#TRUE#,89.5,"250",)"
    R"(#FALSE#,#TRUE#,#TRUE#)";
const std::string secondLine =
    R"(995,44,1,2,3,4,5,6,395,500,#TRUE#,"120",)" + repeated(R"("",)", 30) + R"("75",#TRUE#)";
const std::string wholeFile = firstLine + lineEnd + secondLine + lineEnd;

std::string firstItems(std::size_t count) {
    auto items = split(firstLine + "," + secondLine, ',');
    items.resize(count);
    return join(items, ",") + lineEnd;
}

class DeskStart : public testing::Test {
protected:
    StartingScreen startWith(const std::string& settingsText) {
        replaceFile(settingsFile, settingsText);
        messages.clear();
        return Initialize(deal, settings, messages);
    }

    ScratchOffice office;
    Deal deal;
    Settings settings;
    Messages messages;
};

TEST_F(DeskStart, SettingsAreReadFromTheirPlacesAndWrittenBackToThem) {
    ASSERT_THAT(split(firstLine, ','), SizeIs(117));
    ASSERT_THAT(split(secondLine, ','), SizeIs(44));
    startWith(wholeFile);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_TRUE(settings.OptBalloon && settings.OptLseGmac && settings.OptTaxSrv && settings.OptMailAdr);
    EXPECT_FALSE(settings.OptVehSale2 || settings.OptLseFord || settings.OptPrtBoth);
    EXPECT_EQ(settings.LuxTaxAmt, 5000_money);
    EXPECT_EQ(settings.LuxTaxRate, 10);
    EXPECT_EQ(settings.DefAdd[1], (DefaultAddOn{"MATS", "120", true}));
    EXPECT_EQ(settings.DefLseAdd[16], (DefaultAddOn{"WAX", "75", true}));
    EXPECT_EQ(settings.RcpLines[2], (CostLineSetting{"GG", "GAP", 2_money}));
    EXPECT_EQ(settings.LseRcpLines[3], (CostLineSetting{"0416", "CARE", 6_money}));
    EXPECT_EQ(settings.DefLseTerm, 36);
    EXPECT_EQ(settings.DefGAP, 395_money);

    settings.RcpLines[2].Range = "G";
    saveSettings(settings);
    EXPECT_EQ(readFile(settingsFile), wholeFile);
}

TEST_F(DeskStart, DefaultsReachTheDealAndItsBoxes) {
    const StartingScreen screen = startWith(wholeFile);
    EXPECT_EQ(deal.LFCd, "NN");
    EXPECT_EQ(deal.LseAdminFee, 89.5_money);
    EXPECT_EQ(deal.LseRecap.Pack, 250_money);
    EXPECT_EQ(deal.Recap.SrvCost, 500_money);
    EXPECT_EQ(deal.LseRecap.CostLines[3], (CostLine{"CARE", 6_money}));
    EXPECT_EQ(screen.txtDeal[retail_box::TaxRate], "6.25");
    EXPECT_EQ(screen.txtDeal[retail_box::SrvCnt], "995.00");
    EXPECT_EQ(screen.txtLease[lease_box::LicFees], "44.00");
    EXPECT_EQ(screen.txtPIDesc, "FIRE");
}

TEST_F(DeskStart, ARowIsLockedExactlyWhenItHasADescription) {
    startWith(replaceAll(replaceAll(wholeFile, R"("MATS")", R"("  ")"), R"("WAX",#TRUE#)", R"("WAX",#FALSE#)"));
    EXPECT_FALSE(settings.DefAdd[1].Lock);
    EXPECT_TRUE(settings.DefLseAdd[16].Lock);
}

TEST_F(DeskStart, OlderShorterFilesLoadQuietlyAndCutOffOnesWithOneMessage) {
    for (const std::size_t items : {111, 112, 114, 115, 116, 117, 160}) {
        const StartingScreen screen = startWith(firstItems(items));
        EXPECT_THAT(messages, IsEmpty()) << items;
        EXPECT_EQ(settings.OptPKExpt, items >= 112);
        EXPECT_FALSE(settings.OptMailAdr);
        EXPECT_EQ(screen.txtDeal[retail_box::SrvCnt].empty(), items <= 117);
    }
    startWith(firstLine + lineEnd + replaceAll(secondLine, R"("75",#TRUE#)", R"("75",)") + lineEnd);
    EXPECT_THAT(messages, IsEmpty());

    for (const std::size_t items : {20, 110, 113, 130}) {
        startWith(firstItems(items));
        EXPECT_THAT(messages, ElementsAre(Field(&Message::title, "INITIALIZE"))) << items;
        EXPECT_TRUE(settings.OptLseStd);
    }
}

/// The file with the comma after item `item` of line `line` taken out.
std::string withoutComma(int line, int item) {
    std::vector<std::string> items = split(line == 1 ? firstLine : secondLine, ',');
    items[item - 1] += items[item];
    items.erase(items.begin() + item);
    const std::string damaged = join(items, ",");
    return (line == 1 ? damaged : firstLine) + lineEnd + (line == 1 ? secondLine : damaged) + lineEnd;
}

// The settings before the item that does not hold its value are the file's; from it on, a new office's.
TEST_F(DeskStart, AValueMissingIsNamedAndTheSettingsFromThereOnAreANewOfficesNotTheirNeighbours) {
    struct Case {
        std::string file;
        const char* named;
        bool leaseScreen;  // Item 17.
        const char* firstAddOn;
        Integer term;
        Currency serviceContract;
    };
    const Case cases[] = {
        {withoutComma(1, 7), "Item 7 of line 1", false, "", 60, 0_money},
        {withoutComma(1, 8), "Item 8 of line 1", false, "", 60, 0_money},
        {withoutComma(1, 20), "Item 20 of line 1", true, "", 60, 0_money},
        {withoutComma(1, 21), "Item 21 of line 1", true, "MATS", 60, 0_money},
        {withoutComma(1, 84), "Item 84 of line 1", true, "MATS", 60, 0_money},
        // Two numbers make one, which the next item that is no number shows.
        {withoutComma(1, 102), "Item 103 of line 1", true, "MATS", 4845, 0_money},
        {withoutComma(2, 3), "Item 10 of line 2", true, "MATS", 48, 995_money},
        {withoutComma(2, 11), "Item 11 of line 2", true, "MATS", 48, 995_money},
        {firstItems(50), "Item 51 of line 1", true, "MATS", 60, 0_money},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.named);
        startWith(damaged.file);
        ASSERT_THAT(messages, SizeIs(1));
        EXPECT_EQ(messages[0].title, "INITIALIZE");
        EXPECT_EQ(messages[0].text,
                  std::string(damaged.named) +
                      " of KS_SETUP.CFG does not hold its value.\r\rFrom that item on, the settings are those of a new "
                      "office. The configuration window (Ctrl+Alt+=) shows them, and its OK saves them.");
        EXPECT_EQ(settings.OptLseStd, damaged.leaseScreen);
        EXPECT_EQ(settings.DefAdd[1].Desc, damaged.firstAddOn);
        EXPECT_EQ(settings.DefTerm, damaged.term);
        EXPECT_EQ(settings.DefSrvCnt, damaged.serviceContract);
        // Nothing after the item is its neighbour's.
        EXPECT_EQ(settings.DefAdd[2].Desc, "");
        EXPECT_FALSE(settings.OptMailAdr);
        EXPECT_EQ(settings.DefLseTerm, damaged.serviceContract > 0_money ? 36 : 24);
    }

    // A value damaged in place, where every line holds its count of items, costs only its own setting.
    startWith(std::string(wholeFile).replace(std::string_view("#TRUE#,").size(), 7, "#MAYBE#"));
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_EQ(messages[0].text, "Type mismatch: .\\KS_SETUP.CFG");
    EXPECT_FALSE(settings.OptGAP);
    EXPECT_EQ(settings.DefAdd[1].Desc, "MATS");
    EXPECT_EQ(settings.DefTerm, 48);
    EXPECT_TRUE(settings.OptMailAdr);
}

TEST_F(DeskStart, AFailedSaveKeepsTheOldSettings) {
    startWith(wholeFile);
    const FullDisk full;
    EXPECT_TRUE(raises(ErrorCode::DiskFull, [] { saveSettings({}); }));
    EXPECT_EQ(readFile(settingsFile), wholeFile);
}

TEST_F(DeskStart, WithoutASettingsFileTheBuiltInOnesHoldAndVerbiageTitlesStillLoad) {
    replaceFile("SpVerb.DAT", repeated("\"AS IS\",\"No warranty, none\",\"\",\"\",\"\",\"\"\r\n", 7));
    const StartingScreen screen = Initialize(deal, settings, messages);
    EXPECT_FALSE(screen.settingsFound);
    EXPECT_EQ(settings.DefTerm, 60);
    EXPECT_EQ(deal.LFCd, "");
    EXPECT_EQ(deal.LseAHCd, "NNN");
    EXPECT_EQ(screen.lblSVTitle, std::vector<std::string>(7, "AS IS"));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DeskStart, TheDealerComesFromItsFileOrIsBlank) {
    Dealer dealer;
    SetDealerInfo(ownDealer, dealer, messages);
    EXPECT_EQ(dealer, Dealer{});

    replaceFile(dealerFile, R"("SAMPLE MOTORS, INC.","1 MAIN ST","ANYTOWN","OR 97000","555-0100")");
    const Dealer own{"SAMPLE MOTORS, INC.", "1 MAIN ST", "ANYTOWN", "OR 97000", "555-0100"};
    for (const int index : {ownDealer, 0, -1, -2}) {
        SetDealerInfo(index, dealer, messages);
        EXPECT_EQ(dealer, own) << index;
    }
    SetDealerInfo(noDealer, dealer, messages);
    EXPECT_EQ(dealer, Dealer{});
    EXPECT_THAT(messages, IsEmpty());

    replaceFile(dealerFile, R"("SAMPLE MOTORS","1 MAIN ST")");
    SetDealerInfo(ownDealer, dealer, messages);
    EXPECT_EQ(dealer.DlrName, "SAMPLE MOTORS");
    EXPECT_THAT(messages, ElementsAre(Field(&Message::title, "SET DEALER INFO")));
}

}  // namespace
}  // namespace office::kesta

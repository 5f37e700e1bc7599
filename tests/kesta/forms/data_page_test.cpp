#include "kesta/forms/data_page.h"

#include <gmock/gmock.h>

#include "tests/kesta/forms/page_fields.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;

class DataPage : public testing::Test {
protected:
    struct Field {
        char section;
        std::size_t position;
        std::string text;
    };

    std::string text(Integer argument = 0) { return BuildDataPage(argument, deal, settings, dealer, worksheet); }

    void expectFields(const std::vector<Field>& fields, Integer argument = 0) {
        const PageFields page(text(argument));
        for (const auto& [section, position, text] : fields)
            EXPECT_EQ(page.at(section, position), text) << section << ":" << position;
    }

    Deal deal;
    Settings settings;
    Dealer dealer;
    WorksheetValues worksheet;
};

TEST_F(DataPage, HasSevenSectionsOfFixedLength) {
    const PageFields retail(text());
    EXPECT_EQ(retail.tags, "MDCVFRA");
    EXPECT_THAT(retail.counts, ElementsAre(47, 74, 47, 69, 21, 45, 80));
    EXPECT_THAT(text(), testing::HasSubstr("|<END>F:" + std::string(20, '|') + "|<END>R:"));
    EXPECT_THAT(text(), testing::EndsWith("|False||<END>"));

    deal.LseMode = true;
    const PageFields lease(text());
    EXPECT_EQ(lease.tags, "MLCVFRA");
    EXPECT_THAT(lease.counts, ElementsAre(47, 61, 47, 69, 29, 45, 80));
}

TEST_F(DataPage, CarriesTheOfficeThePeopleAndTheVehicles) {
    dealer = {"SAMPLE MOTORS", "1 MAIN", "ANYTOWN", "OR 97000", "555-0100"};
    worksheet = {.txtCarIns = {"AGENCY"}, .lblStock = "..\\DEALS\\A1.W"};
    worksheet.txtCarIns[13] = "500";
    settings.OptRVLength = true;
    settings.PrtType = 3;
    deal.FormsNote = "TWO\r\nLINES";
    deal.POWarr[1] = " AS \"IS\" ";
    deal.PODlrAdd[10] = "MATS";
    deal.By.SSN = "000-00-0001";
    deal.CBy.Age = 41;
    deal.Oth.Email = "owner@example.com";
    deal.Sale1.Status = "N";
    deal.Sale2.Odom = "12";
    deal.Trd1.SerialNo = "VIN1";
    deal.Trd2.LienHldr = "BANK";

    expectFields({{'M', 1, "SAMPLE MOTORS"},
                  {'M', 5, ""},
                  {'M', 6, "555-0100"},
                  {'M', 7, "AGENCY"},
                  {'M', 20, "500"},
                  {'M', 21, "False"},
                  {'M', 27, "2"},
                  {'M', 28, "TWO\r\nLINES"},
                  {'M', 32, "..\\DEALS\\A1.W"},
                  {'M', 33, "3"},
                  {'M', 35, " AS \"IS\" "},
                  {'M', 47, "MATS"},
                  {'C', 10, "000-00-0001"},
                  {'C', 28, "41"},
                  {'C', 45, "owner@example.com"},
                  {'V', 1, "N"},
                  {'V', 25, "12"},
                  {'V', 41, "VIN1"},
                  {'V', 64, "BANK"},
                  {'V', 65, "True"}},
                 2);
    EXPECT_THAT((std::array{deal.FormArg, deal.RVLengthTxt, deal.LseIFFinTxt}), ElementsAre("2", "True", "False"));
}

TEST_F(DataPage, CarriesARetailDealInPlainNumbers) {
    worksheet.chkPPInt = true;
    deal.CashPrice = 1234.5_money;
    deal.NetSale = -75_money;
    deal.Apr = deal.BuyRate = 6.9F;
    deal.MoPmt = 386.65_money;
    deal.Term = 60;
    deal.AHCd = "RFS";
    deal.FinCalcCd = "STD";
    deal.Balloon = 250_money;
    deal.LevelLife = true;
    deal.PrtSet = "0031";
    deal.FinCo = {.Name = "BANK", .TtlZipExt = "0014", .SecName = "INSURER", .SecZip = "97019"};
    deal.FinContract = "DLOAN/2";
    deal.Recap.CostLines[3].Res = 33_money;
    deal.Extras[2].Desc = "UNDERCOATINGS";
    settings.DefAdd[2] = {.Desc = "RUST", .Lock = true};

    expectFields({{'D', 2, "1234.5"},
                  {'D', 3, "0"},
                  {'D', 12, "1"},
                  {'D', 13, "-75"},
                  {'D', 22, "6.9"},
                  {'D', 27, "386.65"},
                  {'D', 28, "60"},
                  {'D', 44, "RFS"},
                  {'D', 50, "0"},
                  {'D', 51, ""},
                  {'D', 52, "STD"},
                  {'D', 53, "250"},
                  {'D', 67, "0"},
                  {'D', 69, "True"},
                  {'D', 70, "0031"},
                  {'F', 1, "BANK"},
                  {'F', 14, "0014"},
                  {'F', 15, "DLOAN/2"},
                  {'F', 17, "INSURER"},
                  {'F', 21, "97019"},
                  {'R', 1, "6.9"},
                  {'R', 33, "33"},
                  {'R', 41, "1111"},
                  {'A', 6, "UNDERCOATINGS" + blanks(17)},
                  {'A', 7, "0" + blanks(9)},
                  {'A', 8, " "},
                  {'A', 9, "True"},
                  {'A', 10, "RUST"}});
}

TEST_F(DataPage, CarriesALeaseWithItsOwnCompanyRecapAndAddOns) {
    deal.LseMode = deal.LseIFFin = deal.LseRegFin = true;
    deal.CapCost = 30000_money;
    deal.LseRate = 0.00125;
    deal.LseBuyRate = 0.00123456789;
    deal.LseDemoChg = 0.15F;
    deal.LsePmt = 512.3456_money;
    deal.LseDownTax = 47_money;
    deal.LseCo.SecZipExt = "0020";
    deal.LseWrksht = "YSHEET";
    deal.LseRecap.Pack = 400_money;
    deal.LseExtras[16].Tax = "1";
    settings.DefLseAdd[16].Desc = "TINT";

    expectFields({{'M', 21, "True"},
                  {'L', 2, "30000"},
                  {'L', 18, "0.00125"},
                  {'L', 28, "0.15"},
                  {'L', 32, "512.3456"},
                  {'L', 47, "47"},
                  {'L', 52, "True"},
                  {'L', 53, "False"},
                  {'L', 61, "True"},
                  {'F', 20, "0020"},
                  {'F', 23, "YSHEET"},
                  {'R', 1, "0.00123456789"},
                  {'R', 4, "400"},
                  {'A', 78, "1"},
                  {'A', 80, "TINT"}});
}

TEST_F(DataPage, BlanksItsOwnMarksInsideAValue) {
    deal.By.LName = "A|B<END>C";
    deal.By.FirstMI = "<END>";
    deal.Extras[1].Desc = "X|Y";
    EXPECT_THAT(PageFields(text()).counts, ElementsAre(47, 74, 47, 69, 21, 45, 80));
    expectFields({{'C', 1, "A B     C"}, {'C', 2, blanks(5)}, {'A', 1, "X Y" + blanks(27)}});
    EXPECT_EQ(deal.By.LName, "A|B<END>C");
}

}  // namespace
}  // namespace office::kesta

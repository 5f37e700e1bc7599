#include "kesta/storage/deal_file.h"

#include "tests/kesta/storage/raw_deal_file.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr char path[] = "..\\DEALS\\4512.W";

class DealFileTest : public testing::Test {
protected:
    RawDealFile written() const {
        writeDealFile(path, stored);
        return RawDealFile(path);
    }

    StoredDeal readBack(const RawDealFile& file) {
        file.write(path);
        return readDealFile(path, messages);
    }

    /// A file in which every item is its own place: item 7 of line 2 is "207". Flags and check boxes are all on.
    RawDealFile numberedFile() const {
        RawDealFile file = written();
        for (std::size_t line = 1; line <= file.lines.size(); ++line) {
            for (std::size_t item = 1; item <= file.lines[line - 1].size(); ++item) {
                std::string& text = file.at(line, item);
                const std::string place = std::to_string(100 * line + item);
                if (text == inQuotes("False")) {
                    text = inQuotes("True");
                } else {
                    text = inQuotes(contains(text, "/") ? place + "/b:c" : place);
                }
            }
        }
        return file;
    }

    ScratchOffice office;
    StoredDeal stored;
    Deal& deal = stored.deal;
    Messages messages;
};

TEST_F(DealFileTest, HasElevenLinesOf463Items) {
    std::vector<std::size_t> counts;
    for (const auto& line : written().lines) counts.push_back(line.size());
    EXPECT_THAT(counts, ElementsAre(50, 61, 32, 37, 30, 47, 48, 44, 48, 30, 36));
    EXPECT_THAT(readFile(path), testing::EndsWith("\"False\"\r\n"));
}

TEST_F(DealFileTest, WritesEachKindOfItemInItsForm) {
    deal.SalesP = "SAM \"ACE\" SAMPLE";
    deal.CashPrice = 1234.5_money;
    deal.CashDown = -0.5_money;
    deal.Apr = 6.9F;
    deal.LseRate = 0.00275;
    deal.AHCd = "RFS";
    stored.retailPlans.ah = "SINGLE A&H 14 RETRO";
    deal.LAHCo = {"EXAMPLE LIFE", "1 MAIN", "ANYTOWN"};
    deal.LevelLife = stored.checks.chkTax = true;
    deal.By.Age = 41;
    deal.FinOrvCd = "AB";

    RawDealFile file = written();
    EXPECT_EQ(file.at(1, 1), "");
    EXPECT_EQ(file.at(2, 26), "41");
    const struct {
        std::size_t line, item;
        std::string text;
    } quoted[] = {
        {1, 2, "SAM 'ACE' SAMPLE"},
        {1, 3, "1234.5"},
        {1, 6, "-0.5"},
        {1, 24, "-0.5"},
        {1, 13, "6.9"},
        {1, 37, "True"},
        {1, 40, ""},
        {1, 33, "RFS/SINGLE A&H 14 RETRO"},
        {1, 43, "1"},
        {1, 44, "0"},
        {6, 5, "0"},
        {1, 42, "EXAMPLE LIFE/1 MAIN:ANYTOWN"},
        {6, 13, "0.00275"},
        {7, 1, blanks(30)},
        {11, 7, "AB "},
        {7, 2, "0" + blanks(9)},
        {11, 8, blanks(3)},
    };
    for (const auto& [line, item, text] : quoted) EXPECT_EQ(file.at(line, item), inQuotes(text)) << line << ":" << item;
}

TEST_F(DealFileTest, FindsEachVariableInItsPlace) {
    const StoredDeal read = readBack(numberedFile());
    const Deal& got = read.deal;
    EXPECT_THAT(messages, IsEmpty());

    const std::pair<std::string, int> places[] = {
        {got.DealDate, 117},
        {got.Pickup2Dt, 129},
        {got.AHCd, 133},
        {got.LFCd, 136},
        {got.LAHCo.Name, 142},
        {got.PrtSet, 146},
        {got.By.SSN, 212},
        {got.CBy.LName, 213},
        {got.CBy.ZipExt, 227},
        {got.Oth.LName, 229},
        {read.txtCarIns[5], 248},
        {read.txtCarIns[7], 249},
        {read.txtCarIns[6], 256},
        {got.Oth.Email, 259},
        {got.Sale1.Status, 315},
        {got.Sale2.StkNbr, 317},
        {got.Trd2.LienHldr, 431},
        {got.RVLengthTxt, 433},
        {got.Recap.AddCosts[3].Desc, 509},
        {got.Recap.CalcFlags, 526},
        {got.LseDealDate, 614},
        {got.LseAHCd, 631},
        {got.LseLFCd, 634},
        {got.LseIFFinTxt, 647},
        {trim(got.Extras[16].Amt), 747},
        {trim(got.LseExtras[2].Desc), 904},
        {got.LseCoSpare[2], 840},
        {got.LseRecap.CostLines[1].Title, 1021},
        {got.LseCoSpare[1], 1109},
        {got.LseWrksht, 1113},
        {got.FormsNote, 1117},
        {got.PODlrAdd[10], 1133},
    };
    for (const auto& [text, place] : places) EXPECT_EQ(text, std::to_string(place));
    EXPECT_EQ(got.CashDown, 124_money);
    EXPECT_EQ(got.LseCashDown, 624_money);
    EXPECT_EQ(got.LseRecap.SrvCost, 1017_money);
    EXPECT_EQ(got.Oth.Age, 242);
    EXPECT_EQ(got.DlrIndex, 1135);
}

TEST_F(DealFileTest, KeepsTheCompaniesInTheOrderThatTheFormsExpect) {
    const Deal got = readBack(numberedFile()).deal;
    const auto itemsOf = [](const FinCoRec& company) {
        std::vector<int> items;
        for (const auto value : finCoValues) items.push_back(toInteger(Val(company.*value)) % 100);
        return items;
    };
    EXPECT_THAT(itemsOf(got.FinCo), ElementsAre(1, 2, 3, 4, 5, 12, 6, 33, 7, 8, 9, 10, 11, 13, 35, 36, 37, 38, 39, 0));
    EXPECT_THAT(itemsOf(got.LseCo),
                ElementsAre(14, 15, 16, 17, 18, 25, 19, 34, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32));
}

TEST_F(DealFileTest, ReadsBackWhatItWrote) {
    stored = readBack(numberedFile());
    deal.Sale1.Comment = "TWO LINES,\r\nA COMMA AND BLANKS  ";
    deal.SalesTax = 1234567.8912_money;
    deal.LseBuyRate = 0.00123456789012345;
    writeDealFile(path, stored);
    EXPECT_EQ(readDealFile(path, messages), stored);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DealFileTest, StoresPremiumsOnlyWhenTheyWereTyped) {
    deal.LifePrem = 310.25_money;
    deal.AHPrem = 420_money;
    EXPECT_EQ(readBack(written()).deal.LifePrem, 0_money);

    stored.checks.chkInputPrem = true;
    const RawDealFile file = written();
    EXPECT_THAT(std::vector(file.lines[10].begin() + 36, file.lines[10].end()),
                ElementsAre(inQuotes("True"), inQuotes("310.25"), inQuotes("420")));
    EXPECT_EQ(readBack(file), stored);
}

TEST_F(DealFileTest, ReadsOlderFilesThatEndEarly) {
    deal.PODlrAdd[10] = "MATS";
    deal.LseMode = true;
    deal.DlrIndex = 2;
    deal.LseIFFin = false;
    const RawDealFile whole = written();
    for (const std::size_t lastLineItems : {20, 33, 34, 35, 36}) {
        SCOPED_TRACE(lastLineItems);
        RawDealFile file = whole;
        file.lines[10].resize(lastLineItems);
        const Deal got = readBack(file).deal;
        EXPECT_EQ(got.PODlrAdd[10], lastLineItems >= 33 ? "MATS" : "");
        EXPECT_EQ(got.LseMode, lastLineItems >= 34);
        EXPECT_EQ(got.DlrIndex, lastLineItems >= 35 ? 2 : 0);
        EXPECT_EQ(got.LseIFFin, lastLineItems < 36);
    }
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DealFileTest, RefusesAFileThatIsMissingOrCutOff) {
    EXPECT_TRUE(raises(ErrorCode::FileNotFound, [&] { readDealFile(path, messages); }));

    RawDealFile file = written();
    file.at(1, 37) = inQuotes("damaged too");
    file.lines[10].resize(19);
    EXPECT_TRUE(raises(ErrorCode::InputPastEnd, [&] { readBack(file); }));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DealFileTest, ReportsEachDamagedItemAndReadsTheRest) {
    deal.FormArg = "STILL HERE";
    RawDealFile file = written();
    file.at(1, 18) = inQuotes("99999");
    file.at(1, 36) = inQuotes("NO SLASH");
    file.at(1, 37) = inQuotes("Maybe");
    file.lines[10].resize(25);

    const StoredDeal got = readBack(file);
    EXPECT_EQ(got.deal.FormArg, "STILL HERE");
    EXPECT_EQ(got.retailPlans.life, "NO SLASH");
    const auto error = [](ErrorCode code) { return Field(&Message::errorNumber, static_cast<int>(code)); };
    EXPECT_THAT(messages, ElementsAre(error(ErrorCode::Overflow), error(ErrorCode::InvalidArgument),
                                      error(ErrorCode::TypeMismatch), error(ErrorCode::InputPastEnd)));
}

}  // namespace
}  // namespace office::kesta

#include "kesta/posting/posting_file.h"

#include <set>
#include <thread>

#include "tests/kesta/posting/finished_deal.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

/// Positions 266 to 502, which are the same for a retail deal and a lease.
const std::string peopleAndVehicles = blanks(35) + "ABC 123 " + "  " + "O'SAMPLE       " + "ALEXANDRA " + " " +
                                      "12 FICTION WAY                " + "NOWHERE        " + "OH" + "43000     " +
                                      "5550101" + "5560102" + "0704" + "TRADESERIAL000001" + "2015" + "COMET     " +
                                      "TRAIL     " + "PICKU" + blanks(43) + "\r\n";

class PostingFileTest : public testing::Test {
protected:
    ScratchOffice office;
    Deal deal = finishedDeal();
};

TEST_F(PostingFileTest, WritesARetailDealAndALeaseByteForByte) {
    ASSERT_TRUE(appendPosting(deal, 500_money));
    deal.Sale1.StkNbr = "L9";
    deal.LseMode = true;
    ASSERT_TRUE(appendPosting(deal, 0_money));

    const std::string file = readFile(postingFile);
    ASSERT_EQ(file.size(), 2 * 502);
    EXPECT_EQ(file.substr(0, 502),
              "A12345031524 1521000PAT EXAMPLE              "
              "15250.00 60    0.00 1234.50    0.00  750.00"
              "T100   4700.00T200BC  500.00 6000.00 2100.25"
              "  995.00  400.00EVERLAST 60000                     48 1080.13   88.00   35.00"
              "  180.00  120.00  292.50  157.50  412.35    0.0021345.50" +
                  peopleAndVehicles);
    EXPECT_EQ(file.substr(502),
              "L9    031524 1521000ROBIN WITH A VERY LONG NA"
              "27022.89 36    0.00 1500.00    0.00    0.00"
              "T100   3500.00T200BC    0.00 4000.00  900.00"
              "  800.00  350.00LEASECARE 60000                    48   27.01   99.00   45.00"
              "  120.00   60.00  150.00   90.00  -15.00    0.0030250.00" +
                  peopleAndVehicles);
}

TEST_F(PostingFileTest, AWideAmountLosesOnlyDecimals) {
    const std::pair<Currency, const char*> cases[] = {
        {99'999.99_money, "99999.99"},  {123'456.78_money, "123456.7"},   {-12'345.67_money, "-12345.6"},
        {99'999.995_money, "100000.0"}, {12'345'678.9_money, "12345678"},
    };
    for (const auto& [amount, field] : cases) {
        deal.AmtFin = amount;
        EXPECT_EQ(mid(PostRec(deal, 0_money), 46, 11), std::string(field) + " 60");
    }
}

TEST_F(PostingFileTest, AFigureThatWouldLoseWholeDigitsIsRefused) {
    const std::function<void(Deal&)> changes[] = {
        [](Deal& wide) { wide.SrvMonths = "120"; },
        [](Deal& wide) { wide.Term = 1040; },
        [](Deal& wide) { wide.Sale1.Odom = "1000000"; },
        [](Deal& wide) { wide.Payoff = -12'345'678_money; },
    };
    for (const auto& change : changes) {
        Deal wide = deal;
        change(wide);
        EXPECT_TRUE(raises(ErrorCode::Overflow, [&] { (void)appendPosting(wide, 0_money); }));
        EXPECT_EQ(fileSize(postingFile), 0);
    }
}

TEST_F(PostingFileTest, StockNumbersCountAsTheSameByTheirFirstSixCharacters) {
    const std::pair<const char*, bool> postings[] = {
        {"4512", true}, {"A1234567", true}, {"451", true}, {"4512    ", false}, {"A12345XY", false}, {"A1234", true},
    };
    for (const auto& [stockNumber, isNew] : postings) {
        deal.Sale1.StkNbr = stockNumber;
        EXPECT_EQ(appendPosting(deal, 0_money), isNew) << stockNumber;
    }
    EXPECT_EQ(fileSize(postingFile), 4 * 502);
}

TEST_F(PostingFileTest, DesksPostingAtOnceWriteEachDealExactlyOnce) {
    constexpr int dealCount = 40;
    const auto postAll = [](Deal own, int step) {
        for (int count = 0; count < dealCount; ++count) {
            own.Sale1.StkNbr = std::to_string(count * step % dealCount);
            (void)appendPosting(own, 0_money);
        }
    };
    {
        const std::jthread desks[] = {std::jthread(postAll, deal, 1), std::jthread(postAll, deal, 1),
                                      std::jthread(postAll, deal, 7)};
    }

    const std::string file = readFile(postingFile);
    ASSERT_EQ(file.size(), dealCount * 502);
    std::set<std::string> stockNumbers;
    for (std::size_t start = 0; start < file.size(); start += 502) stockNumbers.insert(file.substr(start, 6));
    EXPECT_EQ(stockNumbers.size(), dealCount);
}

}  // namespace
}  // namespace office::kesta

#include "platform/runtime/date.h"

#include "tests/support/scratch_office.h"

namespace office {
namespace {

TEST(Date, AddsMonthsAndDaysAcrossMonthEnds) {
    EXPECT_EQ(Date(2024, 1, 31).plusMonths(1), Date(2024, 2, 29));
    EXPECT_EQ(Date(2024, 1, 31).plusMonths(13), Date(2025, 2, 28));
    EXPECT_EQ(Date(2024, 1, 31).plusMonths(-2), Date(2023, 11, 30));
    EXPECT_EQ(Date(2023, 12, 20).plusDays(72), Date(2024, 3, 1));
    EXPECT_EQ(Date(2025, 1, 1).daysSince(Date(2024, 1, 1)), 366);
    EXPECT_TRUE(raises(ErrorCode::InvalidArgument, [] { Date(9999, 12, 31).plusDays(1); }));
    EXPECT_TRUE(raises(ErrorCode::InvalidArgument, [] { Date(2024, 1, 1).plusMonths(-2'000'000'000); }));
}

TEST(Date, ATwoDigitYearLiesFrom89YearsBackToTenAhead) {
    const struct {
        int thisYear;
        const char* typed;
        int year;
    } cases[] = {
        {2026, "1/15/36", 2036}, {2026, "1/15/37", 1937},   {2026, "1/15/00", 2000},   {2026, "1/15/99", 1999},
        {2026, "1/15/7", 2007},  {2026, "1/15/1927", 1927}, {2026, "1/15/2099", 2099}, {2024, "1/15/34", 2034},
        {2024, "1/15/35", 1935}, {1995, "1/15/05", 2005},   {1995, "1/15/06", 1906},   {2095, "1/15/05", 2105},
        {2095, "1/15/06", 2006}, {2090, "1/15/00", 2100},   {2089, "1/15/00", 2000},
    };
    for (const auto& [thisYear, typed, year] : cases) {
        setToday(Date(thisYear, 12, 31));
        const auto date = Date::parse(typed);
        EXPECT_EQ(date ? date->year() : 0, year) << typed << " in " << thisYear;
    }
    setToday(std::nullopt);
}

TEST(Date, APastDateTakesTheLatestYearThatIsNotAfterToday) {
    setToday(Date(2024, 3, 15));
    // The last three have no year.
    const struct {
        const char* typed;
        std::optional<Date> date;
    } cases[] = {
        {"7/4/36", Date(1936, 7, 4)},   {"3/15/24", Date(2024, 3, 15)},   {"3/16/24", Date(1924, 3, 16)},
        {"1/15/00", Date(2000, 1, 15)}, {"2/29/28", Date(1928, 2, 29)},   {"2/29/25", std::nullopt},
        {"7/4/2036", Date(2036, 7, 4)}, {"12/31/23", Date(2023, 12, 31)}, {"3/15", Date(2024, 3, 15)},
        {"12/31", Date(2023, 12, 31)},  {"2/29", Date(2024, 2, 29)},
    };
    for (const auto& [typed, date] : cases) EXPECT_EQ(Date::parse(typed, Century::Past), date) << typed;
    setToday(std::nullopt);
}

TEST(Date, APastDayWithoutAYearIsTheLatestThatThereWasUpToToday) {
    const struct {
        Date today;
        const char* typed;
        std::optional<Date> date;
    } cases[] = {
        {{2028, 1, 15}, "2/29", Date(2024, 2, 29)},  {{2028, 2, 28}, "2/29", Date(2024, 2, 29)},
        {{2028, 2, 29}, "2/29", Date(2028, 2, 29)},  {{2028, 3, 1}, "2/29", Date(2028, 2, 29)},
        {{2026, 12, 31}, "2/29", Date(2024, 2, 29)}, {{2104, 1, 15}, "2/29", Date(2096, 2, 29)},
        {{2028, 1, 15}, "2/30", std::nullopt},       {{2028, 1, 15}, "1/16", Date(2027, 1, 16)},
    };
    for (const auto& [today, typed, date] : cases) {
        setToday(today);
        EXPECT_EQ(Date::parse(typed, Century::Past), date) << typed << " on " << today.text();
    }
    setToday(std::nullopt);
}

TEST(Date, PicturesPassOtherTextsUnchanged) {
    EXPECT_EQ(formatDate("1/5/2005", "mmm d, yyyy"), "Jan 5, 2005");
    EXPECT_EQ(formatDate("1/5/05", "yyyy/mm/dd"), "2005/01/05");
    EXPECT_EQ(formatDate("12/25/1998", "mm/dd/yy"), "12/25/98");
    for (const char* text : {"", "soon", "2/29/1900", "1/2/3/4", "1/-2/2000"})
        EXPECT_EQ(formatDate(text, datePicture), text);
}

}  // namespace
}  // namespace office

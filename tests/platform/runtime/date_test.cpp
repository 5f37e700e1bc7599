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

TEST(Date, PicturesPassOtherTextsUnchanged) {
    EXPECT_EQ(formatDate("1/5/2005", "mmm d, yyyy"), "Jan 5, 2005");
    EXPECT_EQ(formatDate("1/5/05", "yyyy/mm/dd"), "2005/01/05");
    EXPECT_EQ(formatDate("12/25/1998", "mm/dd/yy"), "12/25/98");
    for (const char* text : {"", "soon", "2/29/1900", "1/2/3/4", "1/-2/2000"})
        EXPECT_EQ(formatDate(text, datePicture), text);
}

}  // namespace
}  // namespace office

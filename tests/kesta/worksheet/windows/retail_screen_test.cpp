#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

using RetailScreenTest = DeskTest;

TEST_F(RetailScreenTest, PricesALoanOnTheUsualTerms) {
    start();
    enterLoan();
    EXPECT_EQ(text("lblMPAmt"), "386.65");
    EXPECT_THAT(layoutFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace office::kesta

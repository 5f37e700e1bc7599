#include "dornel/printouts.h"

#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"

namespace office::dornel {
namespace {

std::string sheetOf(const std::vector<std::string>& lines) {
    return join(lines, lineEnd) + lineEnd;
}

Company numberedCompany() {
    Company company;
    for (std::size_t value = 0; value < Company::valueCount; ++value) company[value] = "v" + std::to_string(value);
    return company;
}

TEST(Printouts, LessorSheet) {
    EXPECT_EQ(companySheet("DORNEL - Lessor Company", "SMITH MOTORS", numberedCompany(), CompanyKind::Lessor),
              sheetOf({
                  "    DORNEL - Lessor Company for SMITH MOTORS",
                  "",
                  "      Menu Name: v0",
                  "    Actual Name: v1",
                  "        Address: v2",
                  "           City: v3               State: v4   Zip: v5",
                  "     Dealer #: v8",
                  "",
                  "    TITLE" + blanks(88),
                  "           Name: v9",
                  "        Address: v10",
                  "           City: v11              State: v12  Zip: v13",
                  "     Customer #: v7",
                  "",
                  "    SECURITY INTEREST HOLDER" + blanks(51),
                  "           Name: v15",
                  "        Address: v16",
                  "           City: v17              State: v18  Zip: v19",
                  "",
                  "    " + std::string(72, '_'),
                  "        Type: v21           Initial Fee: v28       Orv Finance Code: v29",
                  "  Lease Rate: v22             Max Miles: v23        Charge Per Mile: v24",
                  "    Contract: v25               Provide: v26                 Wrksht: v27",
              }));
}

TEST(Printouts, AFinanceCompanyHasNoLeaseTerms) {
    const std::string sheet = companySheet("HEADING", "  ", numberedCompany(), CompanyKind::Finance);
    EXPECT_THAT(sheet, testing::StartsWith("    HEADING\r\n"));
    EXPECT_THAT(sheet, testing::HasSubstr("    PROVIDE INSURANCE HOLDER "));
    EXPECT_THAT(sheet, testing::EndsWith(sheetOf({
                           "        Type: v21                                  Orv Finance Code: v29",
                           "         APR: v22",
                           "    Contract: v25               Provide: v26",
                       })));
}

TEST(Printouts, ServiceContractsStandSideBySideUnlessTheNameIsTooLong) {
    const std::string fits(35, 'F');
    const std::string tooLong(36, 'L');
    EXPECT_EQ(serviceContractSheet("DORNEL", {.names = {fits, tooLong}, .terms = {"12", "24", "36"}}),
              sheetOf({
                  "    DORNEL",
                  "",
                  "    Service Contract Name              Service Contract Terms",
                  "    " + fits + "12",
                  "    " + tooLong,
                  blanks(39) + "24",
                  blanks(39) + "36",
              }));
}

}  // namespace
}  // namespace office::dornel

#include "dornel/list_files.h"

#include "platform/files/file_system.h"
#include "platform/runtime/text.h"
#include "tests/support/scratch_office.h"

namespace office::dornel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A company line whose values after the menu name are their own numbers.
std::string numberedLine(const std::string& menuName) {
    std::string line = '"' + menuName + '"';
    for (int value = 1; value < 30; ++value) line += ",\"" + std::to_string(value) + '"';
    return line + "\r\n";
}

TEST(ListFiles, CompaniesAreReadAndWrittenAsStored) {
    const ScratchOffice office;
    const std::string content = "2\r\n" + numberedLine("ZETA, INC.-ZTA") + numberedLine(" alpha ");
    replaceFile(lessorFile, content);

    const auto reading = readCompanies(lessorFile);
    EXPECT_FALSE(reading.failure);
    ASSERT_EQ(reading.list.size(), 2);
    const Company& first = reading.list.front();
    EXPECT_EQ(first[Company::MenuName], "ZETA, INC.-ZTA");
    EXPECT_EQ(first[Company::TitleName], "9");
    EXPECT_EQ(first[Company::HolderName], "15");
    EXPECT_EQ(first[Company::Type], "21");
    EXPECT_EQ(first[Company::FinanceCode], "29");

    writeCompanies(financeCompanyFile, reading.list);
    EXPECT_EQ(readFile(financeCompanyFile), content);
}

TEST(ListFiles, ACommaInANameShiftsNothing) {
    const ScratchOffice office;
    writeServiceContracts({.names = {"GOLD, PLUS", "SILVER"}, .terms = {"12 MO./12000 Mi."}});
    EXPECT_EQ(readFile(serviceContractFile), " 2 \r\n\"GOLD, PLUS\"\r\nSILVER\r\n 1 \r\n12 MO./12000 Mi.\r\n");

    const ServiceContracts contracts = readServiceContracts().list;
    EXPECT_THAT(contracts.names, ElementsAre("GOLD, PLUS", "SILVER"));
    EXPECT_THAT(contracts.terms, ElementsAre("12 MO./12000 Mi."));
}

TEST(ListFiles, DamageIsReportedWithTheEntriesBeforeIt) {
    const ScratchOffice office;
    EXPECT_TRUE(raises(ErrorCode::FileNotFound, [] { readSalespeople().raiseFailure(); }));

    const struct {
        const char* content;
        ErrorCode error;
        Names kept;
    } cases[] = {
        {" 3 \r\nANN\r\nBOB\r\n", ErrorCode::InputPastEnd, {"ANN", "BOB"}},
        {"", ErrorCode::InputPastEnd, {}},
        {"ANN\r\nBOB\r\n", ErrorCode::TypeMismatch, {}},
        {"-1\r\nANN\r\n", ErrorCode::TypeMismatch, {}},
        {"32768\r\nANN\r\n", ErrorCode::Overflow, {}},
    };
    for (const auto& [content, error, kept] : cases) {
        SCOPED_TRACE(content);
        replaceFile(salespersonFile, content);
        const auto reading = readSalespeople();
        EXPECT_EQ(reading.list, kept);
        ASSERT_TRUE(raises(error, [&] { reading.raiseFailure(); }));
        EXPECT_THAT(reading.failure->description(), HasSubstr("SALESMAN.TXT"));
    }

    replaceFile(lessorFile, "2\r\n" + numberedLine("WHOLE") + "\"CUT\",\"1\"\r\n");
    const auto companies = readCompanies(lessorFile);
    EXPECT_TRUE(companies.failure);
    EXPECT_EQ(companies.list.size(), 1);
}

TEST(ListFiles, ACompanyEndsWithItsLineAndALineWithoutItsValuesEndsTheCompanies) {
    const ScratchOffice office;
    const std::string whole = numberedLine("WHOLE");
    const std::string withoutCity = "\"SHORT\",\"1\",\"2\"" + whole.substr(whole.find(",\"4\""));
    const std::string withExtra = whole.substr(0, whole.size() - 2) + ",\"30\"\r\n";
    const struct {
        std::string content;
        std::size_t kept;
        const char* failure;
    } cases[] = {
        {"3\r\n" + whole + withoutCity + whole, 1, "Line 3 of FINCO.TXT does not hold the 30 values of a company."},
        {"2\r\n" + withExtra + whole, 0, "Line 2 of FINCO.TXT does not hold the 30 values of a company."},
        {"2\r\n" + whole + whole.substr(0, whole.size() - 2), 2, ""},
        {"2\n" + whole + withoutCity.substr(0, withoutCity.size() - 2), 1, "Line 3 of FINCO.TXT"},
        {"2\r\n" + whole + whole.substr(0, whole.find(",\"4\"") + 3), 1, "Line 3 of FINCO.TXT"},
        {"2\r\n" + whole + "\"WHO", 1, "Line 3 of FINCO.TXT"},
    };
    for (const auto& [content, kept, failure] : cases) {
        SCOPED_TRACE(content);
        replaceFile(financeCompanyFile, content);
        const auto reading = readCompanies(financeCompanyFile);
        EXPECT_EQ(reading.list, Companies(kept, readContent<Companies>("", "1\r\n" + whole).list.at(0)));
        EXPECT_EQ(reading.restLeftOut, *failure != 0);
        EXPECT_THAT(reading.failure ? reading.failure->description() : "", HasSubstr(failure));
    }
}

TEST(ListFiles, TheStartingListsAreWholeAndNameOneDefaultCompany) {
    const ScratchOffice office;
    office.addStartingData();
    const auto isWhole = [](const auto& reading) { return !reading.failure && !reading.moreFollows; };
    EXPECT_TRUE(isWhole(readServiceContracts()));
    EXPECT_TRUE(isWhole(readSalespeople()));

    const auto isDefault = [](const Company& company) { return mid(company[Company::Type], 4, 1) == "D"; };
    for (const std::string_view path : {financeCompanyFile, lessorFile}) {
        const auto reading = readCompanies(path);
        EXPECT_TRUE(isWhole(reading)) << path;
        EXPECT_EQ(std::ranges::count_if(reading.list, isDefault), 1) << path;
    }
}

}  // namespace
}  // namespace office::dornel

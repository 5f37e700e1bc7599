#include "dornel/editing.h"

#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office::dornel {
namespace {

TEST(Editing, AMissingFileIsCreated) {
    const ScratchOffice office;
    EXPECT_TRUE(openCompanies(CompanyKind::Lessor).list.empty());
    EXPECT_EQ(readFile(lessorFile), " 0 \r\n");
    EXPECT_FALSE(ExistFile(financeCompanyFile));

    EXPECT_TRUE(openSalespeople().list.empty());
    EXPECT_EQ(readFile(salespersonFile), " 0 \r\n");

    EXPECT_EQ(openServiceContracts().list.names, Names{"SRV CONTRACT NAME"});
    EXPECT_EQ(readFile(serviceContractFile), " 1 \r\nSRV CONTRACT NAME\r\n 1 \r\n12 MO./12000 Mi.\r\n");
}

TEST(Editing, ACodeInTheMenuNameBecomesTheFinanceCode) {
    const ScratchOffice office;
    const struct {
        const char* stored;
        const char* menuName;
        const char* financeCode;
    } cases[] = {
        {"ACME BANK", "ACME BANK", "XYZ"},
        {"ACME BANK-ACB", "ACME BANK", "ACB"},
        {"A-  ", "A", "XYZ"},
        {"A-B-C", "A", "B-C"},
        {"FABLE - FRC", "FABLE ", " FR"},
    };
    for (const auto& [stored, menuName, financeCode] : cases) {
        Company company;
        company[Company::MenuName] = stored;
        company[Company::FinanceCode] = "XYZ";
        writeCompanies(financeCompanyFile, {company});

        const Company opened = openCompanies(CompanyKind::Finance).list.at(0);
        EXPECT_EQ(opened[Company::MenuName], menuName);
        EXPECT_EQ(opened[Company::FinanceCode], financeCode) << stored;
    }
}

TEST(Editing, AFileThatDoesNotMatchItsCountIsRefusedAndLeftAlone) {
    const ScratchOffice office;
    for (const char* content : {" 3 \r\nANN\r\nBOB\r\n", " 2 \r\nSAMPLE, ANN\r\nBOB\r\n"}) {
        replaceFile(salespersonFile, content);
        EXPECT_THROW(openSalespeople(), RuntimeError) << content;
        EXPECT_EQ(readFile(salespersonFile), content);
    }
    replaceFile(salespersonFile, "1\nANN\n\n\x1A");
    EXPECT_EQ(openSalespeople().list, Names{"ANN"});
}

}  // namespace
}  // namespace office::dornel

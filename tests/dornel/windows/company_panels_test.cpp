#include "tests/dornel/windows/editor_test.h"

namespace office::dornel {
namespace {

using enum Company::Value;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Each value tells whose it is and which: "Z7".
Company company(const std::string& menuName) {
    Company result;
    for (std::size_t value = 0; value < Company::valueCount; ++value)
        result[value] = menuName[0] + std::to_string(value);
    result[MenuName] = menuName;
    return result;
}

std::string box(int value) {
    return "txtFinCo[" + std::to_string(value) + "]";
}

class CompanyPanels : public EditorTest {
protected:
    CompanyPanels() {
        writeCompanies(financeCompanyFile, {company("Zeta"), company("alpha"), company("Beta")});
        writeCompanies(lessorFile, {company("Lessor")});
        start("/SAMPLE MOTORS");
        open(ListTable::FinanceCompanies);
    }

    static void edit(std::string_view menuName) {
        pick("lstFinCo", menuName);
        press("Alt+E");
    }

    static Companies saved() {
        press("Alt+S");
        return readCompanies(financeCompanyFile).list;
    }

    static std::vector<std::string> tabOrder() {
        std::vector<std::string> order;
        do {
            order.push_back(focused());
            press("Tab");
        } while (focused() != order.front());
        return order;
    }
};

TEST_F(CompanyPanels, AddingRenamingAndRemovingLeaveEachCompanyItsOwnValues) {
    EXPECT_THAT(items("lstFinCo"), ElementsAre("alpha", "Beta", "Zeta"));
    pick("lstFinCo", "Beta");
    press("Alt+R");
    EXPECT_EQ(focused(), "lstFinCo");

    edit("Zeta");
    type("Aardvark");
    press("Alt+X");
    EXPECT_THAT(items("lstFinCo"), ElementsAre("Aardvark", "alpha"));
    EXPECT_EQ(text("lstFinCo"), "Aardvark");

    press("Alt+A");
    type("Able ");
    fill(box(Rate), "6.9");
    press("Alt+X");
    edit("alpha");
    fill(box(City), "ANYTOWN");
    press("Alt+X");

    Company renamed = company("Zeta");
    renamed[MenuName] = "Aardvark";
    Company added;
    added[MenuName] = "Able ";
    added[Rate] = "6.9";
    Company changed = company("alpha");
    changed[City] = "ANYTOWN";
    EXPECT_THAT(saved(), ElementsAre(renamed, added, changed));
    EXPECT_EQ(panel(), menuPanel);
    EXPECT_EQ(caption(), "DORNEL - Finance Company");
    EXPECT_THAT(readCompanies(lessorFile).list, ElementsAre(company("Lessor")));
}

TEST_F(CompanyPanels, NothingIsStoredWithoutAMenuNameOrWithoutSaving) {
    press("Alt+E Alt+R");
    EXPECT_EQ(panel(), listPanel);
    pick("lstFinCo", "Zeta");
    press("Alt+R Alt+X Enter");

    press("Alt+A");
    type("  ");
    press("Alt+X");
    edit("Beta");
    press("Alt+Del");
    fill(box(City), "ANYTOWN");
    press("Alt+X");
    EXPECT_THAT(saved(), ElementsAre(company("alpha"), company("Beta"), company("Zeta")));
}

TEST_F(CompanyPanels, AMenuNameThatIsListedAlreadyIsRefused) {
    const auto refused = [this](const std::string& listedAs) {
        expectMessage(HasSubstr("is listed as " + listedAs + ", and the deal desk would give its values for both"),
                      "Dornel");
        press("Alt+X");
        EXPECT_EQ(panel(), editPanel);
        EXPECT_EQ(focused(), box(MenuName));
    };
    press("Alt+A");
    type("Beta ");
    fill(box(City), "ANYTOWN");
    refused("Beta");
    fill(box(MenuName), "Beta 2");
    press("Alt+X");
    EXPECT_EQ(panel(), listPanel);

    edit("Zeta");
    fill(box(MenuName), "alpha-XY");
    refused("alpha");
    press("F10 Alt+X");
    EXPECT_EQ(panel(), listPanel);

    Company added;
    added[MenuName] = "Beta 2";
    added[City] = "ANYTOWN";
    EXPECT_THAT(saved(), ElementsAre(company("alpha"), company("Beta"), added, company("Zeta")));

    open(ListTable::Lessors);
    press("Alt+A");
    type("Lessor");
    expectMessage(HasSubstr("Another lessor is listed as Lessor"), "Dornel");
    press("Alt+X");
}

TEST_F(CompanyPanels, CompaniesThatOpenUnderOneMenuNameAreNamedAtTheSaveAndNeverWrittenSo) {
    press("Alt+X");
    for (const auto& [kind, table, companies] :
         {std::tuple{CompanyKind::Finance, ListTable::FinanceCompanies, "finance companies"},
          std::tuple{CompanyKind::Lessor, ListTable::Lessors, "lessors"}}) {
        const std::string_view file = companyFile(kind);
        writeCompanies(file, {company("FIRST BANK-FB1"), company("FIRST BANK-FB2"), company("Zeta")});
        const std::string stored = readFile(file);
        open(table);
        EXPECT_THAT(items("lstFinCo"), ElementsAre("FIRST BANK", "FIRST BANK", "Zeta"));

        edit("FIRST BANK");
        press("Alt+X");
        EXPECT_EQ(panel(), listPanel);

        expectMessage(
            AllOf(StartsWith("These " + std::string(companies) + " share a menu name"),
                  HasSubstr("\rFIRST BANK: F1, code FB1; F1, code FB2\r"), HasSubstr("give it a menu name of its own")),
            "Dornel");
        press("Alt+S");
        EXPECT_EQ(panel(), listPanel);
        EXPECT_EQ(readFile(file), stored);

        edit("FIRST BANK");
        fill(box(MenuName), "FIRST BANK 1");
        press("Alt+X Alt+S");
        EXPECT_EQ(panel(), menuPanel);
        const Companies saved = readCompanies(file).list;
        ASSERT_EQ(saved.size(), 3);
        EXPECT_EQ(saved[0][MenuName] + saved[0][FinanceCode], "FIRST BANKFB2");
        EXPECT_EQ(saved[1][MenuName] + saved[1][FinanceCode], "FIRST BANK 1FB1");
    }
}

TEST_F(CompanyPanels, AnEmptyListIsNotSaved) {
    const std::string stored = readFile(financeCompanyFile);
    press("Down Alt+R Down Alt+R Down Alt+R Alt+S");
    EXPECT_THAT(items("lstFinCo"), IsEmpty());
    EXPECT_EQ(panel(), listPanel);
    EXPECT_EQ(readFile(financeCompanyFile), stored);
}

TEST_F(CompanyPanels, BoxesFilterLimitAndReplaceWhatIsTyped) {
    const struct {
        Company::Value value;
        const char* entry;
        const char* held;
    } cases[] = {{Name, "A, \"B\" & C", "A B & C"},
                 {State, "OREGON", "OR"},
                 {Rate, "x0.0027599", "0.00275"},
                 {MaxMiles, "1,2.50", "1250"},
                 {InitialFee, "none", "L28"}};
    press("Alt+X");
    open(ListTable::Lessors);
    edit("Lessor");
    for (const auto& [value, entry, held] : cases) {
        control(box(value)).setFocus();
        type(entry);
        EXPECT_EQ(text(box(value)), held);
        press("F10");
        paste(entry);
        EXPECT_EQ(text(box(value)), held);
        press("F10 Enter");
        EXPECT_EQ(text(box(value)), company("Lessor")[value]);
    }
    press("End");
    type("5");
    EXPECT_EQ(text(box(InitialFee)), "L285");

    press("Alt+X Alt+A");
    type("NEW");
    press("F10");
    EXPECT_EQ(text(box(MenuName)), "NEW");
}

TEST_F(CompanyPanels, BothCopiesTakeTheCompanysOwnAddressWithItsHiddenExtension) {
    edit("Beta");
    press("Alt+S");
    EXPECT_EQ(focused(), box(HolderName));
    EXPECT_EQ(text(box(TitleName)), "B9");
    press("Alt+T");
    EXPECT_EQ(focused(), box(TitleName));
    press("Alt+X");

    Company expected = company("Beta");
    for (int part = 0; part < 6; ++part) expected[9 + part] = expected[15 + part] = expected[1 + part];
    EXPECT_EQ(saved().at(1), expected);
}

TEST_F(CompanyPanels, OnlyLessorsShowTheLeaseTerms) {
    const auto boxesOf = [](std::initializer_list<int> values) {
        std::vector<std::string> names;
        for (const int value : values) names.push_back(box(value));
        return names;
    };
    EXPECT_THAT(tabOrder(), ElementsAre("lstFinCo", "cmdFinEdit", "cmdSave[0]", "cmdExit[1]", "cmdRemove", "cmdAdd"));
    press("Alt+A");
    EXPECT_EQ(tabOrder(), boxesOf({0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 7, 15, 16, 17, 18, 19, 21, 29, 22, 25, 26}));
    EXPECT_EQ(text("lblLien[21]"), "APR");
    EXPECT_FALSE(control("lblLien[22]").visible());

    press("Alt+X Alt+X");
    open(ListTable::Lessors);
    press("Alt+A");
    EXPECT_EQ(tabOrder(), boxesOf({0,  1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 7, 15,
                                   16, 17, 18, 19, 21, 29, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(text("lblLien[21]"), "Lease Rate");
    EXPECT_THAT(text("lblLien[14]"), StartsWith("SECURITY INTEREST HOLDER"));
}

TEST_F(CompanyPanels, PrintsWhatTheBoxesHoldNow) {
    edit("Beta");
    type("NOT YET STORED");
    expectPaperPrompt(Answer::Cancel);
    press("Alt+P");
    {
        const FullDisk fullDisk;
        expectPaperPrompt(Answer::Ok);
        expectMessage(HasSubstr("PRINTS"), "DORNEL - cmd PRINT");
        press("Alt+P");
    }
    expectPaperPrompt(Answer::Ok);
    press("Alt+P");
    EXPECT_THAT(office.printouts(), ElementsAre(StartsWith("    DORNEL - Finance Company for SAMPLE MOTORS\r\n\r\n"
                                                           "      Menu Name: NOT YET STORED\r\n")));
}

}  // namespace
}  // namespace office::dornel

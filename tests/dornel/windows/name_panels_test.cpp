#include "tests/dornel/windows/editor_test.h"

namespace office::dornel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NamePanels : public EditorTest {
protected:
    NamePanels() { start(); }

    static void add(std::string_view name) {
        type(name);
        press("Alt+A");
    }
};

TEST_F(NamePanels, AddingKeepsTheListSortedAndFreeOfExactRepeats) {
    open(ListTable::Salespeople);
    for (const char* name : {"JONES", "adams", "JONES", "JONES ", "Jones", "  "}) add(name);
    EXPECT_EQ(text("cboSalesPers"), "  ");
    press("Alt+S");
    EXPECT_EQ(readFile(salespersonFile), " 4 \r\nadams\r\nJONES\r\nJones\r\nJONES \r\n");
    EXPECT_EQ(caption(), "DORNEL");
}

TEST_F(NamePanels, ACommaOrQuoteShiftsNoLaterItem) {
    open(ListTable::ServiceContracts);
    for (const char* name : {"\"GOLD\" PLAN", "CARE, INC.", "THE \"BEST\""}) add(name);
    press("Alt+S Enter");
    EXPECT_THAT(items("cboSCName"), ElementsAre("'GOLD' PLAN", "CARE, INC.", "SRV CONTRACT NAME", "THE \"BEST\""));
    EXPECT_THAT(items("cboSCTerms"), ElementsAre("12 MO./12000 Mi."));
}

TEST_F(NamePanels, TheButtonsServeTheListThatLastHadTheFocus) {
    open(ListTable::ServiceContracts);
    EXPECT_FALSE(control("cmdSCAdd[1]").enabled());
    click("cboSCTerms");
    EXPECT_FALSE(control("cmdSCRemove[0]").enabled());
    type("24 MO.");
    click("cmdSCAdd[1]");
    EXPECT_EQ(focused(), "cboSCTerms");

    type("24 MO.");
    press("Alt+R");  // Typed, not picked.
    pick("cboSCName", "SRV CONTRACT NAME");
    click("cmdSCRemove[0]");
    press("Alt+S");
    EXPECT_EQ(readFile(serviceContractFile), " 0 \r\n 2 \r\n12 MO./12000 Mi.\r\n24 MO.\r\n");
}

TEST_F(NamePanels, TheLastSalespersonStaysInTheFile) {
    writeSalespeople({"JONES"});
    open(ListTable::Salespeople);
    press("Down Alt+R");
    EXPECT_THAT(items("cboSalesPers"), IsEmpty());
    press("Alt+S");
    EXPECT_EQ(panel(), menuPanel);
    EXPECT_THAT(readSalespeople().list, ElementsAre("JONES"));
}

TEST_F(NamePanels, PrintoutsAreHeadedByTheCaptionOfTheMoment) {
    open(ListTable::Salespeople);
    add("JONES");
    expectPaperPrompt(Answer::Ok);
    press("Alt+P Alt+S");
    open(ListTable::ServiceContracts);
    expectPaperPrompt(Answer::Ok);
    press("Alt+P");
    EXPECT_THAT(office.printouts(), ElementsAre("    DORNEL (Ver 8.05)\r\n\r\n    Salesperson\r\n    JONES\r\n",
                                                "    DORNEL\r\n\r\n"
                                                "    Service Contract Name              Service Contract Terms\r\n"
                                                "    SRV CONTRACT NAME                  12 MO./12000 Mi.\r\n"));
}

}  // namespace
}  // namespace office::dornel

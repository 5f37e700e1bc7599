#include "tests/dornel/windows/editor_test.h"

namespace office::dornel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using EditorWindow = EditorTest;

TEST_F(EditorWindow, ClosingBringsTheDealDeskBackOnItsDeal) {
    office.addRecordingProgram("Kesta");
    start("..\\DEALS\\12 34.W/SAMPLE MOTORS");
    EXPECT_EQ(caption(), "DORNEL (Ver 8.05)");
    press("Alt+X");
    EXPECT_EQ(front(), "");
    EXPECT_THAT(office.recordedArguments("Kesta"), ElementsAre("..\\DEALS\\12 34.W|"));
}

TEST_F(EditorWindow, TheCloseBoxGivesNoWarningAndEndsEvenWithoutADealDesk) {
    start("NONE/SAMPLE MOTORS");
    open(ListTable::Salespeople);
    type("JO");
    expectMessage(HasSubstr("KESTA.EXE"));
    closeWindow();
    EXPECT_EQ(front(), "");
}

TEST_F(EditorWindow, ExitWarnsOfSavedChangesUntilATableIsLeftWithoutSaving) {
    office.addStartingData();
    start();
    open(ListTable::Salespeople);
    pick("cboSalesPers", "ALEX SAMPLE");
    press("Alt+R Alt+S");
    for (int attempt = 0; attempt < 2; ++attempt) {
        press("Alt+X");
        EXPECT_EQ(panel(), "pbxWarn");
        EXPECT_EQ(caption(), "DORNEL - Exit (Ver 8.05)");
        press("Alt+C");
        EXPECT_EQ(panel(), menuPanel);
        EXPECT_EQ(caption(), "DORNEL (Ver 8.05)");
    }

    open(ListTable::ServiceContracts);
    press("Alt+E Alt+X");
    EXPECT_EQ(front(), "");
}

TEST_F(EditorWindow, ADamagedFileKeepsTheMenuAndIsLeftAlone) {
    const std::string damaged = " 3 \r\nONLY ONE\r\n";
    const std::pair<ListTable, const char*> tables[] = {{ListTable::FinanceCompanies, "FINCO.TXT"},
                                                        {ListTable::Lessors, "LFINCO.TXT"},
                                                        {ListTable::ServiceContracts, "SRVSC.TXT"},
                                                        {ListTable::Salespeople, "SALESMAN.TXT"}};
    start();
    for (const auto& [table, file] : tables) {
        replaceFile(file, damaged);
        expectMessage(HasSubstr(file));
        open(table);
        EXPECT_EQ(boxes().back().message.icon, Icon::Critical);
        EXPECT_EQ(panel(), menuPanel);
        EXPECT_EQ(caption(), "DORNEL (Ver 8.05)");
        EXPECT_EQ(readFile(file), damaged);
    }
}

TEST_F(EditorWindow, AFailedSaveKeepsThePanelTheListAndTheOldFile) {
    const struct {
        ListTable table;
        const char* file;
        const char* list;
    } cases[] = {{ListTable::Lessors, "LFINCO.TXT", "lstFinCo"},
                 {ListTable::ServiceContracts, "SRVSC.TXT", "cboSCName"},
                 {ListTable::Salespeople, "SALESMAN.TXT", "cboSalesPers"}};
    office.addStartingData();
    start();
    for (const auto& [table, file, list] : cases) {
        const std::string stored = readFile(file);
        open(table);
        const Names listed = items(list);
        pick(list, listed.front());
        press("Alt+R");
        {
            const FullDisk fullDisk;
            expectMessage(HasSubstr(file));
            press("Alt+S");
        }
        EXPECT_EQ(boxes().back().message.icon, Icon::Critical);
        EXPECT_TRUE(control(list).usable());
        EXPECT_EQ(items(list), Names(listed.begin() + 1, listed.end()));
        EXPECT_EQ(readFile(file), stored);

        press("Alt+S");
        EXPECT_EQ(panel(), menuPanel);
        EXPECT_THAT(readFile(file), Not(HasSubstr(listed.front())));
    }
}

TEST_F(EditorWindow, ASaveOverAnotherUsersChangeWritesNothingAndSaysHowToGoOn) {
    Company otherCompany;
    otherCompany[Company::MenuName] = "ZED TWO";
    const struct {
        ListTable table;
        std::string_view file;
        const char* panel;
        const char* list;
        std::string othersContent;
    } tables[] = {
        {ListTable::FinanceCompanies, financeCompanyFile, listPanel, "the list of finance companies",
         contentOf(Companies{otherCompany})},
        {ListTable::Lessors, lessorFile, listPanel, "the list of lessors", contentOf(Companies{otherCompany})},
        {ListTable::ServiceContracts, serviceContractFile, "pbxDornel[3]", "the list of service contracts",
         contentOf(ServiceContracts{{"ZED TWO"}, {"24 MO."}})},
        {ListTable::Salespeople, salespersonFile, "pbxDornel[4]", "the list of salespeople",
         contentOf(Names{"ZED TWO"})},
    };
    enum class Change { Replaced, Deleted, RewrittenAsItWas };
    int round = 0;
    std::string mine;
    /// A name of its own in each round, since the lists refuse one that is there.
    const auto addMine = [&](ListTable table) {
        mine = "ZED ONE " + std::to_string(++round);
        if (table == ListTable::FinanceCompanies || table == ListTable::Lessors) {
            press("Alt+A");
            type(mine);
            press("Alt+X");
        } else {
            if (table == ListTable::ServiceContracts) click("cboSCName");
            type(mine);
            press("Alt+A");
        }
    };
    office.addStartingData();
    start();
    for (const auto& [table, file, shown, list, othersContent] : tables) {
        for (const Change change : {Change::Replaced, Change::Deleted, Change::RewrittenAsItWas}) {
            SCOPED_TRACE(std::string(file) + " " + std::to_string(static_cast<int>(change)));
            open(table);
            addMine(table);
            const std::string loaded = readFile(file);
            if (change == Change::RewrittenAsItWas) {
                replaceFile(file, loaded);
                press("Alt+S");
                EXPECT_EQ(panel(), menuPanel);
                EXPECT_THAT(readFile(file), HasSubstr(mine));
                continue;
            }
            change == Change::Deleted ? deleteFile(file) : replaceFile(file, othersContent);
            const FileContent others = readFileIfAny(file);

            expectMessage(AllOf(HasSubstr("Another user has changed " + std::string(list) + " since you opened it"),
                                HasSubstr("Exit no Save")),
                          "Dornel");
            press("Alt+S");
            EXPECT_EQ(boxes().back().message.icon, Icon::Exclamation);
            EXPECT_EQ(panel(), shown);
            EXPECT_EQ(readFileIfAny(file), others);

            press(std::string(shown) == listPanel ? "Alt+X" : "Alt+E");
            open(table);
            addMine(table);
            press("Alt+S");
            EXPECT_EQ(panel(), menuPanel);
            EXPECT_THAT(readFile(file), HasSubstr(mine));
            EXPECT_EQ(readFile(file).find("ZED TWO") != std::string::npos, others.has_value());
        }
    }
}

TEST_F(EditorWindow, TheCompanyListFollowsTheScreenAndIsScaledOnce) {
    setScreen({12000, 9000});
    start();
    for (int opening = 0; opening < 2; ++opening) {
        open(ListTable::FinanceCompanies);
        EXPECT_EQ(frontWindow()->rect(), (Rect{1300, 560, 5125, 7775}));
        EXPECT_EQ(control(listPanel).rect(), (Rect{0, 0, 5000, 7255}));
        EXPECT_EQ(control("lstFinCo").rect(), (Rect{40, 120, 4845, 5879}));
        EXPECT_EQ(control("cmdAdd").top(), 4920 * 7255 / 5775);
        press("Alt+X");
        EXPECT_EQ(frontWindow()->rect(), (Rect{3960, 2300, 2140, 2700}));
    }
}

TEST_F(EditorWindow, EveryPanelIsCleanlyLaidOut) {
    office.addStartingData();
    for (const Screen size : {Screen{9600, 7200}, Screen{12000, 9000}, Screen{16000, 9000}}) {
        setScreen(size);
        start();
        for (const char* keys :
             {"Down", "Enter", "Down Alt+E", "Alt+X Alt+S Down Enter", "Alt+S Down Enter", "Alt+S Alt+X"}) {
            press(keys);
            EXPECT_THAT(layoutFaults(), IsEmpty()) << panel() << " at " << size.width;
        }
        press("Alt+O");
        EXPECT_EQ(front(), "");
    }
}

}  // namespace
}  // namespace office::dornel

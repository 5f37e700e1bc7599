#include "kesta/tabs/verbiage.h"

#include "platform/files/file_system.h"
#include "tests/kesta/worksheet/windows/desk_test.h"

namespace office::kesta {
namespace {

using testing::_;
using testing::HasSubstr;
using testing::IsEmpty;

/// A short file: only two sets, the second without its line end.
constexpr char twoSets[] = "\"AS IS\",\"ONE\",\"\",\"THREE\",\"\",\"\"\r\nLONG,A,B,C,D,E";

class VerbiageTest : public DeskTest {
protected:
    void startWithTwoSets() {
        replaceFile(verbiageFile, twoSets);
        start();
        press("Alt+E");
    }

    std::string description(int row) const { return trimRight(deal.Extras[row].Desc); }
};

TEST_F(VerbiageTest, TheEditorWritesAllSevenSetsAndOnlyOnDone) {
    start();
    press("Alt+E");
    whenShown("frmVerb", [] {
        EXPECT_THAT(layoutFaults(), IsEmpty());
        type("AS \"IS\"");
        press("Tab");
        type("NO WARRANTY ");
        press("Alt+D");
    });
    click("cmdSVEdit[1]");
    const std::string blank = "\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    const std::string saved =
        blank + "\"AS IS\",\"NO WARRANTY \",\"\",\"\",\"\",\"\"\r\n" + blank + blank + blank + blank + blank;
    EXPECT_EQ(readFile(verbiageFile), saved);
    EXPECT_EQ(text("lblSVTitle[1]"), "AS IS");

    whenShown("frmVerb", [] {
        press("Alt+C");
        closeWindow();
    });
    click("cmdSVEdit[1]");
    EXPECT_EQ(readFile(verbiageFile), saved);
    EXPECT_TRUE(control("cmdSVIns[1]").enabled());

    whenShown("frmVerb", [] { press("Alt+C Alt+D"); });
    click("cmdSVEdit[1]");
    EXPECT_EQ(readVerbiage(), Verbiage());
    EXPECT_FALSE(control("cmdSVIns[1]").enabled());
}

TEST_F(VerbiageTest, ASetFillsTheRowsFromTheLastDescriptionEntered) {
    startWithTwoSets();
    fill("txtAddDesc[5]", "REPLACED");
    fill("txtAddDesc[7]", "KEPT");
    click("cmdSVIns[0]");
    EXPECT_EQ(focused(), "txtAdd[7]");
    EXPECT_EQ(description(8), "KEPT");

    click("txtAddDesc[4]");
    click("cmdSVIns[0]");
    EXPECT_EQ(focused(), "txtAddDesc[4]");
    press("Tab");
    EXPECT_THAT((std::array{description(5), description(6), description(7), description(8)}),
                testing::ElementsAre("ONE", "", "THREE", "KEPT"));
    EXPECT_EQ(text("txtAddDesc[6]"), "THREE");
}

TEST_F(VerbiageTest, ASetMustFitAboveTheLastRow) {
    startWithTwoSets();
    click("txtAddDesc[12]");
    expectMessage("NOT ENOUGH ROOM FOR VERBAGE");
    click("cmdSVIns[1]");
    EXPECT_EQ(description(13), "");

    click("txtAddDesc[11]");
    click("cmdSVIns[1]");
    EXPECT_EQ(description(16), "E");
}

TEST_F(VerbiageTest, AFailedWriteKeepsTheEditorTheFileAndTheTitle) {
    startWithTwoSets();
    whenShown("frmVerb", [this] {
        type("NEW TITLE");
        const FullDisk full;
        expectMessage(HasSubstr("SpVerb.DAT"), "frmVerb - DONE CMD");
        press("Alt+D");
        EXPECT_EQ(front(), "frmVerb");
        closeWindow();
    });
    click("cmdSVEdit[0]");
    EXPECT_EQ(readFile(verbiageFile), twoSets);
    EXPECT_EQ(text("lblSVTitle[0]"), "AS IS");
}

TEST_F(VerbiageTest, AFileThatCannotBeReadOpensNoEditorAndInsertsNothing) {
    startWithTwoSets();
    deleteFile(verbiageFile);
    makeFolder(verbiageFile);
    expectMessage(_, "frmVerb - FORM LOAD");
    click("cmdSVEdit[0]");
    EXPECT_EQ(text("lblSVTitle[0]"), "AS IS");

    click("txtAddDesc[0]");
    expectMessage(_, "Cmd SV INSERT");
    click("cmdSVIns[0]");
    EXPECT_EQ(description(1), "");
}

}  // namespace
}  // namespace office::kesta

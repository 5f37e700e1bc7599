#include "kesta/forms/forms_list.h"

#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office::kesta {
namespace {

using testing::ElementsAre;

TEST(FormsList, OffersEachKindOfDealItsOwnFormsUnderRunningNumbers) {
    const ScratchOffice office;
    replaceFile(formsFile, R"(8
"CONTRACT","A"
"INSURANCE, AGREED","B"
WORKSHEET,C
"RETAIL ORDER","DORDER"
"  ","HIDDEN"
"LEASE ORDER","YORDER"
"LEASE RIDER","ZRIDER/2"
"DELIVERY","delivery"
"BEYOND THE COUNT","X"
)");
    Deal deal;
    deal.FinContract = "LOAN/1";
    deal.LseContract = "LEASE";
    deal.LseProvide = "DPROVIDE";
    deal.LseWrksht = "SHEET";
    EXPECT_THAT(listForms(deal),
                ElementsAre(ListedForm{"  1) CONTRACT", "LOAN/1"}, ListedForm{"  2) INSURANCE, AGREED", ""},
                            ListedForm{"  3) RETAIL ORDER", "DORDER"}, ListedForm{"  4) DELIVERY", "delivery"}));
    deal.LseMode = true;
    EXPECT_THAT(listForms(deal),
                ElementsAre(ListedForm{"  1) LEASE CONTRACT", "LEASE"}, ListedForm{"  2) WORKSHEET", "SHEET"},
                            ListedForm{"  3) LEASE ORDER", "YORDER"}, ListedForm{"  4) LEASE RIDER", "ZRIDER/2"},
                            ListedForm{"  5) DELIVERY", "delivery"}));
}

TEST(FormsList, EndsWhereTheFileDoes) {
    const ScratchOffice office;
    EXPECT_THAT(listForms({}), ElementsAre());
    replaceFile(formsFile, "99999999999\r\n\"CONTRACT\",\"\"\r\n\"CUT OFF\",\"PRO");
    EXPECT_THAT(listForms({}), ElementsAre(ListedForm{"  1) CONTRACT", ""}));
}

TEST(FormsList, SplitsAnEntryIntoAProgramOfTheFormsFolderAndItsNumber) {
    const std::pair<const char*, Integer> entries[] = {{"LOAN", 0},  {"LOAN/2", 2},  {"LOAN/12B/3", 12},
                                                       {"LOAN/", 0}, {"LOAN/X2", 0}, {"LOAN/-2", 0}};
    for (const auto& [entry, number] : entries)
        EXPECT_EQ(formProgramOf(entry), (FormProgram{".\\FORMS\\LOAN", number})) << entry;
    for (const char* entry : {"", "  ", "/2", "..\\Dornel"})
        EXPECT_TRUE(raises(ErrorCode::FileNotFound, [&] { formProgramOf(entry); })) << entry;
}

TEST(FormsList, AFormWithoutAProgramIsNamed) {
    EXPECT_EQ(formProgramOf(ListedForm{"  2) LEASE ORDER", "YORDER/2"}), (FormProgram{".\\FORMS\\YORDER", 2}));
    for (const char* entry : {"", " /1"}) {
        const auto failure = failureOf([&] { formProgramOf(ListedForm{" 12) AGREED (2)", entry}); });
        ASSERT_TRUE(failure) << entry;
        EXPECT_EQ(failure->description(), "No program is set for the form \"AGREED (2)\".");
    }
}

TEST(FormsList, PicksALineByItsTypedNumber) {
    const struct {
        std::string_view keys;
        int lines;
        const char* shown;
        std::optional<int> lastPick;
    } cases[] = {
        {"12", 15, "12", 12}, {"123", 15, "12", {}}, {"9", 5, "", 1},   {"16", 15, "", 1}, {"0", 5, "0", {}},
        {"03", 5, "03", 3},   {"12\b", 15, "1", 1},  {"4\b", 5, "", 1}, {"\b", 5, "", {}}, {"1", 0, "", {}},
    };
    for (const auto& [keys, lines, shown, lastPick] : cases) {
        TypedNumber number;
        std::optional<int> pick;
        for (const char key : keys) pick = number.take(key, lines);
        EXPECT_EQ(number.text(), shown) << keys;
        EXPECT_EQ(pick, lastPick) << keys;
    }
}

}  // namespace
}  // namespace office::kesta

#include "orvlog/reports/letters.h"

#include "tests/orvlog/reports/report_test.h"

namespace office::orvlog {
namespace {

using namespace testing;

class LettersTest : public ReportTest {
protected:
    LettersTest() : ReportTest(ReportKind::Letters) {
        logDeals({{"ByFirstMI", "JOHN Q "},
                  {"ByLName", "O'BRIEN "},
                  {"ByAdr", "123 1/2 MAIN ST"},
                  {"ByCity", "ANYTOWN "},
                  {"ByStateZip", "ZZ 00001"},
                  {"Year", "2024"},
                  {"Make", "mcSAMPLE "},
                  {"Model", "4WD"},
                  {"Salesman", "SMITH/JONES"}});
    }

    Addressee addressee() const {
        Addressees addressees;
        DoLetters(conditions, {}, addressees);
        return addressees.at(0);
    }
    Lines letter(const Lines& letterTemplate) const {
        return linesOf(composeLetter(letterTemplate, addressee(), "03/05/2024", "SAMPLE MOTORS"));
    }
    static std::string indented(const std::string& text) { return blanks(12) + text; }
};

TEST_F(LettersTest, ASlashInAValueShiftsNothing) {
    EXPECT_EQ(addressee().LetterLine(),
              "John Q O'brien /123 1/2 Main St/Anytown /ZZ 00001/N/2024/mcSample /4Wd/ /Smith/jones");
    EXPECT_THAT(letter({"Enjoy your*V"}),
                ElementsAre("", "", "", "", indented("Mar 5, 2024"), "", "", indented("John Q O'brien"),
                            indented("123 1/2 Main St"), indented("Anytown, ZZ 00001"), "", "", indented("Dear"), "",
                            indented("Enjoy your 2024 mcSample 4Wd"), "", "", indented("Smith/jones"),
                            indented("SAMPLE MOTORS")));
}

TEST_F(LettersTest, OneCodeCountsOnALineAndTheEndCodeDropsTheClosing) {
    const Lines lines = letter({"Your *M is fine.", "From*S of*D", "Ask*S", "5 * 3, *v", "Done*E", "Unread"});
    EXPECT_THAT(Lines(lines.begin() + 14, lines.end()),
                ElementsAre(indented("Your  4Wd"), indented("From SAMPLE MOTORS"), indented("Ask Smith/jones"),
                            indented("5 * 3, *v"), ""));
}

TEST_F(LettersTest, ANewOfficesTemplatesMergeWhole) {
    office.addStartingData();
    for (const auto kind : {LetterKind::DealershipThanks, LetterKind::SalespersonThanks, LetterKind::ServiceFollowUp}) {
        const Lines letterTemplate = readLetterTemplate(kind);
        EXPECT_THAT(letterTemplate, Not(Contains(ContainsRegex("\\*.."))));
        EXPECT_THAT(letter(letterTemplate),
                    AllOf(Contains(EndsWith("2024 mcSample 4Wd")), Not(Contains(HasSubstr("*")))));
    }
}

}  // namespace
}  // namespace office::orvlog

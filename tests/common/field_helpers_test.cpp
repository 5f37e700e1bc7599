#include "common/dates.h"
#include "common/using.h"
#include "common/valid_key.h"
#include "common/vin.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using testing::ElementsAre;

/// The refused codes as ranges, such as "13 32-41".
std::string refusedKeys(FieldCode field, Program program) {
    const auto refused = [&](int key) { return !ValidKey(field, key, program) && key == 0; };
    std::string ranges;
    for (int key = 1; key < 300; ++key) {
        if (!refused(key)) continue;
        if (!refused(key - 1))
            ranges += " " + std::to_string(key);
        else if (!refused(key + 1))
            ranges += "-" + std::to_string(key);
    }
    return ranges.erase(0, 1);
}

TEST(ValidKey, RefusesByFieldAndProgram) {
    const struct {
        FieldCode field;
        const char* dealDesk;
        const char* records;
    } cases[] = {
        {FieldCode::Text, "13 27 34 44 123-255", "34 44 123-255"},
        {FieldCode::MultiLine, "27 34 123-255", "34 123-255"},
        {FieldCode::Amount, "13 27 32-41 44 47 58-255", "13 32-41 44 47 58-255"},
        {FieldCode::WholeNumber, "27 32-47 58-255", "32-47 58-255"},
        {FieldCode::Date, "27 32-46 58-255", "32-46 58-255"},
        {FieldCode::SocialSecurity, "27 32-44 46-47 58-255", "32-44 46-47 58-255"},
        {FieldCode::Code, "27 32-44 46-47 58-64 91-96 123-255", "32-44 46-47 58-64 91-96 123-255"},
        {FieldCode::Any, "", ""},
    };
    for (const auto& [field, dealDesk, records] : cases) {
        EXPECT_EQ(refusedKeys(field, Program::Kesta), dealDesk);
        EXPECT_EQ(refusedKeys(field, Program::Veq), records);
    }
}

TEST(FixDate, CompletesWhatItCanRead) {
    const ScratchOffice inMarch2024;
    const std::pair<const char*, const char*> cases[] = {
        {"12/5/05", "12/05/2005"},  {"1/2/1999", "01/02/1999"}, {"12/25/19", "12/25/2019"}, {"12/25/34", "12/25/2034"},
        {"12/25/35", "12/25/1935"}, {"1/5", "01/05/2024"},      {"12/5", "12/05/2024"},
    };
    Messages messages;
    for (const auto& [typed, completed] : cases) EXPECT_EQ(FixDate(typed, Program::Kesta, messages), completed);
    EXPECT_EQ(FixDate("25/12/04", Program::Orvlog, messages), "12/25/2004");
    EXPECT_THAT(messages, ElementsAre());
}

TEST(FixDate, RefusesInEachProgramsWords) {
    const Message invalid{"ERROR - INVALID DATE"};
    const struct {
        const char* typed;
        Program program;
        Message message;
    } cases[] = {
        {"010598", Program::Kesta, {"INVALID - DATE: DATE FORMAT IS (##/##/####)"}},
        {"010598", Program::Veq, {"INVALID DATE - DATE FORMAT IS (##/##/####)", "", Icon::Critical}},
        {"12/31/", Program::Kesta, invalid},
        {"25/12/04", Program::Kesta, invalid},
        {"2/30/99", Program::Veq, invalid},
        {"13/45/98", Program::Orvlog, invalid},
        {"00/05/98", Program::Orvlog, invalid},
    };
    for (const auto& [typed, program, message] : cases) {
        Messages messages;
        EXPECT_EQ(FixDate(typed, program, messages), "") << typed;
        EXPECT_THAT(messages, ElementsAre(message)) << typed;
    }
}

TEST(FixYear, AddsTheCenturyThatDatesHave) {
    const ScratchOffice inMarch2024;
    const std::pair<const char*, const char*> cases[] = {
        {"", "2000"},     {"5", "2005"},    {"34", "2034"},   {"35", "1935"},   {"99", "1999"},
        {"123", "20123"}, {"150", "19150"}, {"2004", "2004"}, {"1927", "1927"}, {"99999", "2000"}};
    for (const auto& [typed, year] : cases) EXPECT_EQ(fixYear(typed), year);
}

TEST(AgeCalc, CountsCalendarYears) {
    Messages messages;
    EXPECT_EQ(AgeCalc("12/31/1980", "01/01/2005", messages), 25);
    EXPECT_EQ(AgeCalc("  ", "01/01/2005", messages), 0);
    EXPECT_EQ(AgeCalc("OLD", "01/01/2005", messages), 0);
    EXPECT_THAT(messages,
                ElementsAre(Message{"ERROR - INVALID DATE"}, Message{"Type mismatch", "AGE CALC", Icon::Critical, 13}));
}

TEST(Using, WidensOnlyLongPicturesAndCutsOnTheRight) {
    EXPECT_EQ(Using("####0.00", 1234.5), " 1234.50");
    EXPECT_EQ(Using("$######0.00", 5_money), "      $5.00");
    EXPECT_EQ(Using("####,##0.00", "1234.5"), "    1,234.50");
    EXPECT_EQ(Using("$#######0.00", 7).size(), 13);
    EXPECT_EQ(Using("##0", 12345), "123");
    EXPECT_EQ(veq::Using(1234.5, "$#,###,##0.00"), "    $1,234.50");
    EXPECT_EQ(veq::Using(12345678.9, "######0.00"), "12345678.9");
}

TEST(CheckVin, TestsTheCheckDigit) {
    Messages messages;
    for (std::string vin : {"", "3ktab21bx5k000017", "3KTAB21B15K000018"}) EXPECT_TRUE(CheckVin(vin, messages)) << vin;
    for (std::string vin : {"3KTAB21BX5K00001", "3KTAB21BX5K000018"}) EXPECT_FALSE(CheckVin(vin, messages)) << vin;
    EXPECT_THAT(messages,
                testing::AllOf(testing::SizeIs(2), testing::Each(Message{"ERROR IN VIN NUMBER", "", Icon::Critical})));
}

}  // namespace
}  // namespace office

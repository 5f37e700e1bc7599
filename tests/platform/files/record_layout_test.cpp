#include "platform/files/record_layout.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

constexpr int inputPastEnd = static_cast<int>(ErrorCode::InputPastEnd);
constexpr int typeMismatch = static_cast<int>(ErrorCode::TypeMismatch);

struct Record {
    std::string name = "KEPT";
    Integer term = 36;
    bool flag = false;
    bool typed = false;
    Currency fee = Currency::fromUnits(1'000'000);
};

void walk(Record& record, auto& file) {
    file.items(record.name, record.term).endLine();
    file.laterGroup().items(FlagWord{record.flag}, record.typed);
    file.optionalGroup(record.typed).items(record.fee);
    file.endLine();
}

struct Reading {
    Record record;
    std::vector<std::pair<int, bool>> failures;
};

Reading read(const std::string& content) {
    Reading reading;
    ItemReader file(content, "R.CFG");
    LayoutReader reader(file, [&](const auto& readItem, bool inLaterGroup) {
        if (const auto failure = failureOf(readItem)) reading.failures.emplace_back(failure->number(), inLaterGroup);
    });
    walk(reading.record, reader);
    return reading;
}

TEST(RecordLayout, WritesWhatItReadsAndLeavesOutAnAbsentGroup) {
    Record record{.name = "A, B", .term = 48, .flag = true};
    LayoutWriter writer;
    walk(record, writer);
    EXPECT_EQ(writer.content(), "\"A, B\",48\r\n\"True\",#FALSE#\r\n");

    record.typed = true;
    LayoutWriter withGroup;
    walk(record, withGroup);
    EXPECT_EQ(withGroup.content(), "\"A, B\",48\r\n\"True\",#TRUE#,100\r\n");
    const Reading back = read(withGroup.content());
    EXPECT_TRUE(back.failures.empty());
    EXPECT_EQ(back.record.fee, Currency::fromUnits(1'000'000));
    EXPECT_TRUE(back.record.flag);
}

TEST(RecordLayout, AnOlderFileKeepsWhatItLacksAndOneCutInsideAGroupFailsOnce) {
    struct Case {
        std::string content;
        bool flag;
        std::vector<std::pair<int, bool>> failures;
    };
    const std::vector<Case> cases = {
        {"\"N\",12\r\n", false, {}},
        {"\"N\",12\r\n\r\n \r\n", false, {}},
        {"\"N\",12\r\n\"True\"", true, {{inputPastEnd, true}}},
        {"\"N\",12\r\nmaybe,0,7\r\n", false, {{typeMismatch, true}}},
        {"\"N\"", false, {{inputPastEnd, false}}},
    };
    for (const Case& each : cases) {
        const Reading reading = read(each.content);
        EXPECT_EQ(reading.record.name, "N") << each.content;
        EXPECT_EQ(reading.record.flag, each.flag) << each.content;
        EXPECT_EQ(reading.failures, each.failures) << each.content;
    }
    EXPECT_EQ(read("\"N\",12\r\nmaybe,0,7\r\n").record.fee, Currency::fromUnits(70'000));
}

}  // namespace
}  // namespace office

#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

std::vector<std::string> itemsOf(const std::string& content) {
    std::vector<std::string> items;
    for (ItemReader reader(content); !reader.atEnd();) items.push_back(reader.text());
    return items;
}

TEST(ItemReader, SplitsAtCommasAndLineEndsOutsideQuotes) {
    EXPECT_THAT(itemsOf(" 2 \r\n,a b ,\" c,\r\nd\0\" \nlast\r\n"s), ElementsAre("2", "", "a b", " c,\r\nd\0"s, "last"));
    EXPECT_THAT(itemsOf("a\r\n\r\nb\x1A"), ElementsAre("a", "", "b"));
}

TEST(ItemReader, RaisesOnShortOrWrongContent) {
    ItemReader reader("#TRUE#,\"False\",-1,maybe,40000,\"cut o", "X.CFG");
    EXPECT_TRUE(reader.flag());
    EXPECT_FALSE(reader.flag());
    EXPECT_TRUE(reader.flag());
    EXPECT_TRUE(raises(ErrorCode::TypeMismatch, [&] { reader.flag(); }));
    Integer term = 36;
    EXPECT_TRUE(raises(ErrorCode::Overflow, [&] { reader.read(term); }));
    EXPECT_EQ(term, 36);
    EXPECT_EQ(failureOf([&] { reader.text(); })->description(), "Input past end of file: X.CFG");
    EXPECT_TRUE(raises(ErrorCode::InputPastEnd, [&] { reader.number(); }));
}

TEST(ItemWriters, NoTextCanShiftTheItemsAfterIt) {
    QuotedWriter quoted;
    quoted.nothing().text("17\" RIMS, CHROME").number(0.5).flag(true).endLine();
    EXPECT_EQ(quoted.content(), ",\"17' RIMS, CHROME\",0.5,#TRUE#\r\n");

    PrintWriter print;
    print.number(3).text("DOE, JANE").text("\"ACE\" SMITH").text("AL \"AL\" ROE");
    EXPECT_TRUE(print.content().starts_with(" 3 \r\n"));
    EXPECT_THAT(itemsOf(print.content()), ElementsAre("3", "DOE, JANE", "'ACE' SMITH", "AL \"AL\" ROE"));
}

}  // namespace
}  // namespace office

#include "common/help_topic.h"

#include "platform/files/file_system.h"
#include "tests/support/scratch_office.h"

namespace office {
namespace {

TEST(HelpTopic, IsTheStyledTextBetweenItsMarkers) {
    const ScratchOffice office;
    replaceFile("HLP.RTF", R"({\rtf1 E02^ S01^\par )" + std::string(40'000, 'x') +
                               R"(E01^\par S0\b 2^\par Keys\b0\par Esc E02^ more E02^ S03^})");

    const std::vector<RichText::Run> expected = {{"Keys", {.bold = true}}, {"\nEsc ", {}}};
    EXPECT_EQ(helpText(Program::Kesta, ".\\HLP.RTF/S02E02").runs(), expected);

    for (const char* topic : {"HLP.RTF/S09E02", "HLP.RTF/S03E03", "HLP.RTF/s01e01", "HLP.RTF"})
        EXPECT_TRUE(raises(ErrorCode::InvalidArgument, [&] { helpText(Program::Kesta, topic); })) << topic;
    EXPECT_TRUE(raises(ErrorCode::FileNotFound, [] { helpText(Program::Veq, "NONE.RTF/S01E01"); }));
}

TEST(HelpTopic, PrintsInLinesOfAtMostEightyColumns) {
    const std::string full(80, 'x');
    EXPECT_EQ(printableHelp("F1\tHelp\n\n" + full + " next words\n" + full + "yy\n"),
              "F1      Help\r\n\r\n" + full + "\r\nnext words\r\n" + full + "\r\nyy\r\n");
}

}  // namespace
}  // namespace office

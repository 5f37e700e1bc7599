#include "common/windows/help_window.h"

#include "platform/files/file_system.h"
#include "tests/support/windows/window_test.h"

namespace office {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HelpWindow : public WindowTest {
protected:
    HelpWindow() { replaceFile("HELP.RTF", R"({\rtf1 S01^\par {\b Keys}\par F6 stores.\par E01^ S02^\par No end})"); }

    void show(Program program, std::string_view topic, std::function<void()> work) {
        whenShown("frmHelp", std::move(work));
        frmHelp(program, topic, 9000).showModal();
    }
};

TEST_F(HelpWindow, ShowsATopicThatCannotBeEditedAndClosesOnEscFromExitOnly) {
    show(Program::Kesta, ".\\HELP.RTF/S01E01", [] {
        EXPECT_THAT(layoutFaults(), IsEmpty());
        EXPECT_EQ(frontWindow()->find("Data1"), nullptr);
        press("Tab Esc");
        EXPECT_EQ(focused(), "cmdHlpPrint");
        click("RichTextBox1");
        EXPECT_EQ(focused(), "cmdExit");
        type("x");
        EXPECT_EQ(text("RichTextBox1"), "Keys\nF6 stores.\n");
        press("Esc");
    });
}

TEST_F(HelpWindow, OnlyTheRecordKeysComeWithAPictureOfTheRecordBar) {
    show(Program::Veq, ".\\HELP.RTF/S01E01", [] {
        EXPECT_TRUE(control("Data1").visible());
        EXPECT_EQ(frontWindow()->find("cmdHlpPrint"), nullptr);
        click("cmdExit");
    });
    show(Program::Orvlog, aboutTopic, [] {
        EXPECT_THAT(text("RichTextBox1"), HasSubstr("The deal log"));
        EXPECT_THAT(layoutFaults(), IsEmpty());
        press("Enter");
    });
}

TEST_F(HelpWindow, AMissingFileOrMarkerGivesOneBoxAndAnEmptyView) {
    for (const char* topic : {"NONE.RTF/S01E01", "HELP.RTF/S09E01", "HELP.RTF/S02E02"}) {
        expectMessage(HasSubstr(".RTF"), "HELP FORM LOAD");
        show(Program::Kesta, topic, [] {
            EXPECT_EQ(text("RichTextBox1"), "");
            press("Esc");
        });
    }
}

TEST_F(HelpWindow, PrintsTheSelectionOrElseEverythingUnlessCancelled) {
    const auto print = [this](const char* answer) {
        whenShown("frmPrinter", [answer] { press(answer); });
        press("Alt+P");
    };
    show(Program::Kesta, "HELP.RTF/S01E01", [&] {
        print("Esc");
        print("Enter");
        control<RichTextBox>("RichTextBox1").select(2, 5);
        print("Enter");
        press("Esc");
    });
    EXPECT_THAT(office.printouts(), ElementsAre("Keys\r\nF6 stores.\r\n", "ys\r\nF6\r\n"));
}

}  // namespace
}  // namespace office

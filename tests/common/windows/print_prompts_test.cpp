#include "common/windows/print_prompts.h"

#include "platform/forms/printer_dialog.h"
#include "tests/support/windows/window_test.h"

namespace office {
namespace {

using PrintPrompts = WindowTest;

TEST_F(PrintPrompts, ASheetIsPrintedOnlyAfterBothTheDialogAndThePaperPrompt) {
    const auto print = [this](const char* dialogKey, std::optional<Answer> paper) {
        whenShown("frmPrinter", [dialogKey] {
            EXPECT_FALSE(control("chkPrintToFile").visible());
            press(dialogKey);
        });
        if (paper) expectQuestion("INSERT PAPER", *paper);
        return printSheet("INSERT PAPER", [] { return "SHEET\r\n"; });
    };
    EXPECT_FALSE(print("Esc", std::nullopt));
    EXPECT_FALSE(print("Enter", Answer::Cancel));
    EXPECT_TRUE(print("Enter", Answer::Ok));
    EXPECT_THAT(office.printouts(), testing::ElementsAre("SHEET\r\n"));

    const FullDisk fullDisk;
    EXPECT_THROW(print("Enter", Answer::Ok), RuntimeError);
}

TEST_F(PrintPrompts, TheDialogReportsPrintToFileForOneCommandOnly) {
    const std::pair<const char*, std::optional<PrintTarget>> cases[] = {
        {"Alt+L Enter", PrintTarget::File}, {"Enter", PrintTarget::Printer}, {"Alt+L Esc", std::nullopt}};
    for (const auto& [keys, target] : cases) {
        whenShown("frmPrinter", [keys = keys] {
            EXPECT_THAT(layoutFaults(), testing::IsEmpty());
            press(keys);
        });
        EXPECT_EQ(showPrinterDialog(PrintToFile::Offered), target);
    }
}

}  // namespace
}  // namespace office

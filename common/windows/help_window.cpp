#include "common/windows/help_window.h"

#include "common/windows/window_scaler.h"
#include "platform/forms/printer_dialog.h"
#include "platform/forms/record_bar.h"
#include "platform/printing/printout.h"

namespace office {
namespace {

constexpr Twips buttonWidth = 1215;
constexpr Twips buttonHeight = 330;
constexpr std::string_view recordKeysTopic = "S01E01";

/// Only to be looked at: its arrows do nothing.
class RecordBarPicture : public RecordBar {
public:
    RecordBarPicture(Container& container, const Design& design) : RecordBar(container, design) {}
};

}  // namespace

frmHelp::frmHelp(Program program, std::string_view topic, Twips height)
    : Window({.name = "frmHelp", .at = {0, 0, screen().width, height}, .text = "HELP"}), HelpTopic(topic) {
    keepsRecords(program) ? layOutForRecords() : layOutForDealDesk();

    onLoad("HELP FORM LOAD", [this, program] {
        RichTextBox1.setRichText(helpText(program, HelpTopic));
        if (keepsRecords(program) && HelpTopic.ends_with(recordKeysTopic)) addRecordBarPicture();
    });
    onUnload("HELP FORM UNLOAD", [this] { HelpTopic.clear(); });
    RichTextBox1.onGotFocus("HELP RICH TEXT BOX", [this] { cmdExit.setFocus(); });
    cmdExit.onClick("HELP OK CMD", [this] { unload(); });
    cmdExit.onKeyDown("HELP EXIT CMD", [this](Key& key) { cmdExit_KeyDown(key); });
}

void frmHelp::layOutForDealDesk() {
    RichTextBox1.resize(clientWidth(), fractionOf(height(), 1.155));
    cmdExit.move({width() / 80, height() - 810, buttonWidth, buttonHeight});
    auto& cmdHlpPrint = add<Button>(
        {.name = "cmdHlpPrint", .at = {width() / 2, cmdExit.top(), buttonWidth, buttonHeight}, .text = "&Print"});
    cmdHlpPrint.onClick("HELP PRINT CMD", [this] { cmdHlpPrint_Click(); });
}

void frmHelp::layOutForRecords() {
    RichTextBox1.resize(fractionOf(width(), 1.01265), fractionOf(height(), 1.1533));
    cmdExit.move({width() / 80, fractionOf(height(), 1.1307), buttonWidth, buttonHeight});
}

/// The help files leave this place free, and the picture moves with their text.
void frmHelp::addRecordBarPicture() {
    static constexpr Rect place{5120, 3200, 2400, 300};
    auto& Data1 = add<RecordBarPicture>({.name = "Data1", .at = place});
    RichTextBox1.onScroll("HELP RICH TEXT BOX", [this, &Data1] { Data1.setTop(place.top - RichTextBox1.scrolled()); });
}

void frmHelp::cmdExit_KeyDown(Key& key) {
    if (key.code != keys::escape) return;
    key.cancel();
    unload();
}

void frmHelp::cmdHlpPrint_Click() {
    if (!showPrinterDialog()) return;
    const std::string selection = RichTextBox1.selectedText();
    printDocument(PrinterPort(), {.text = printableHelp(selection.empty() ? RichTextBox1.text() : selection)});
}

}  // namespace office

#include "kesta/storage/windows/path_window.h"

#include "common/windows/window_scaler.h"
#include "kesta/storage/deal_name.h"
#include "platform/files/paths.h"

namespace office::kesta {

frmPath::frmPath()
    : Window({.name = "frmPath", .at = {0, 0, 2775 + frameWidth, 1995 + frameHeight}, .text = "New Path"}),
      cmdApply(add<Button>({.name = "cmdApply",
                            .at = {240, 1680, 600, 255},
                            .text = "&Apply",
                            .tip = "Applys New Path to Program",
                            .enabled = false})),
      cmdCancel(add<Button>({.name = "cmdCancel",
                             .at = {1320, 1680, 700, 255},
                             .text = "&Cancel",
                             .tip = "Cancel Path Change",
                             .isCancel = true})),
      Dir1(add<FolderList>({.name = "Dir1", .at = {120, 360, 2295, 1215}, .tip = "Select Directory"})),
      Drive1(add<DriveList>({.name = "Drive1", .at = {720, 0, 1695, 315}, .tip = "Select Drive Letter"})),
      Label1(add<Label>({.name = "Label1", .at = {120, 75, 465, 195}, .text = "Drive"})) {
    onLoad(Trap::plain("PATH - FORM LOAD"), [this] { Form_Load(); });
    Drive1.onChange(Trap::plain("PATH - DRIVE1"), [this] { Drive1_Change(); });
    Dir1.onChange(Trap::plain("PATH - DIR1"), [this] { cmdApply.setEnabled(true); });
    cmdApply.onClick(Trap::plain("PATH - APPLY CMD"), [this] { cmdApply_Click(); });
    cmdCancel.onClick(Trap::plain("PATH - CANCEL CMD"), [this] { unload(); });
}

void frmPath::Form_Load() {
    fitToScreen();
    Dir1.setPath(dealFolder);
}

void frmPath::fitToScreen() {
    resize(fractionOf(screen().width, 3.31), fractionOf(screen().height, 2.88));
    Label1.setLeft(fractionOf(width(), 24.16));
    Drive1.setLeft(fractionOf(width(), 4.027));
    if (screenIsLarge()) {
        Drive1.setWidth(clientWidth() - Drive1.left() - Dir1.left());
        Label1.setTop(195);
        Drive1.setTop(120);
        Dir1.setTop(480);
    }
    Dir1.setWidth(Drive1.right() - Dir1.left());
    cmdApply.setTop(fractionOf(height(), 1.488));
    cmdCancel.setTop(cmdApply.top());
    Dir1.setHeight(cmdApply.top() - Dir1.top() - 105);
}

/// A drive that cannot be opened is taken back without a word.
void frmPath::Drive1_Change() {
    if (Dir1.path().starts_with(Drive1.drive())) return;
    if (failureOf([this] { Dir1.setPath(Drive1.drive()); })) Drive1.setDrive(Dir1.path());
}

void frmPath::cmdApply_Click() {
    chosenFolder_ = joinPath(Dir1.highlightedPath(), "");
    unload();
}

}  // namespace office::kesta

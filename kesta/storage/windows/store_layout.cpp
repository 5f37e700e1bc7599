#include "common/windows/window_scaler.h"
#include "kesta/storage/windows/store_window.h"
#include "kesta/worksheet/windows/ks_flags.h"

namespace office::kesta {
namespace {

constexpr Twips designWidth = 5800;
constexpr Twips margin = 120;
constexpr Twips listWidth = 1780;
constexpr Twips boxHeight = 330;
constexpr Twips captionHeight = 210;

// The buttons stand in three columns to the right of the list. "By Date" leads the last row, of the commands that
// work on the whole list, and its frame opens above it.
constexpr Twips firstColumn = 2080;
constexpr Twips secondColumn = 3280;
constexpr Twips thirdColumn = 4480;
constexpr Twips columnWidth = 1100;

constexpr Twips firstRow = 320;
constexpr Twips secondRow = 920;
constexpr Twips listTop = 1320;
constexpr Twips lastRow = 4500;
constexpr Twips rowGap = 150;
constexpr Twips checkHeight = 255;

const Font fixedPitch = {.name = "Terminal", .size = 9};

Design captionOver(Twips left, Twips row, Twips width, Design design) {
    design.at = {left, row - captionHeight, width, captionHeight};
    design.tag = "S:L%";
    return design;
}

Design placed(Twips left, Twips row, Twips width, Design design) {
    design.at = {left, row, width, boxHeight};
    design.tag = "S:";
    return design;
}

Design command(Twips column, Twips row, const char* name, const char* caption, const char* tip = "") {
    return placed(column, row, columnWidth, {.name = name, .text = caption, .tip = tip, .enabled = false});
}

Twips replaceSerifFont(Control& control) {
    constexpr Twips lineHeight = 195;
    if (control.font().name != "MS Serif") return control.height();
    control.setFont({.size = 8});
    return lineHeight;
}

}  // namespace

StorRecl::StorRecl()
    : Window({.name = "StorRecl", .at = {0, 0, designWidth, 6000}, .text = "STORE/RECALL DEAL", .tag = "H#6000W#5800"}),
      mode_(KSFlags.FormMode),
      stockNumberAtOpening_(KSFlags.deal.Sale1.StkNbr),
      lblStkNbr(add<Label>(captionOver(margin, firstRow, listWidth, {.name = "lblStkNbr", .text = "STOCK #"}))),
      txtStkNbr(add<TextBox>(placed(margin, firstRow, listWidth,
                                    {.name = "txtStkNbr", .tip = "Enter Vehicle Stock Number", .font = fixedPitch}))),
      lblListFor(
          add<Label>(captionOver(margin, secondRow, listWidth, {.name = "lblListFor", .text = "Deal Listing For"}))),
      cboListFor(add<ComboBox>(
          placed(margin, secondRow, listWidth, {.name = "cboListFor", .tip = "Select Deal Status", .locked = true}))),
      StkList(add<FileList>({.name = "StkList",
                             .at = {margin, listTop, listWidth, lastRow + boxHeight - listTop},
                             .tip = "List of Deals By Stock Number",
                             .tag = "S:",
                             .enabled = false})),
      cmdStore(add<Button>(command(firstColumn, firstRow, "cmdStore", "&Save Deal", "Save Deal By Stock # Above"))),
      cmdRecall(
          add<Button>(command(secondColumn, firstRow, "cmdRecall", "&Recall Deal", "Recall Selected/Entered Stock #"))),
      cmdDelete(
          add<Button>(command(thirdColumn, firstRow, "cmdDelete", "&Delete Deal", "Delete Selected/Entered Deal"))),
      lblLName(add<Label>(captionOver(firstColumn, secondRow, columnWidth,
                                      {.name = "lblLName", .text = "Last Name", .enabled = false}))),
      txtLName(add<TextBox>(
          placed(firstColumn, secondRow, columnWidth,
                 {.name = "txtLName", .tip = "Enter Buyer's Last Name", .font = fixedPitch, .enabled = false}))),
      cmdFind(add<Button>(placed(secondColumn, secondRow, thirdColumn + columnWidth - secondColumn,
                                 {.name = "cmdFind",
                                  .text = "&Find Stock # from Last Name",
                                  .tip = "Find Stock # from Last Name Entered Above",
                                  .enabled = false}))),
      findPanel(*this, firstColumn, listTop),
      chkDelByDT(add<CheckBox>({.name = "chkDelByDT",
                                .at = {firstColumn, lastRow + (boxHeight - checkHeight) / 2, columnWidth, checkHeight},
                                .text = "By Date",
                                .tip = "Delete Deals before a Selected Date",
                                .tag = "S:W%",
                                .enabled = false})),
      fraDelByDt(add<Frame>({.name = "fraDelByDt",
                             .at = {firstColumn, lastRow - rowGap - 900, 2320, 900},
                             .text = "Delete Deals before",
                             .tag = "S:H#0900W#2320",
                             .visible = false})),
      txtDelByDt(fraDelByDt.add<TextBox>({.name = "txtDelByDt",
                                          .at = {520, 250, 940, 300},
                                          .text = "01/01/1980",
                                          .tip = "Enter Date to Delete Deals older Than",
                                          .tag = "D:"})),
      cmdDelByDt(fraDelByDt.add<Button>({.name = "cmdDelByDt",
                                         .at = {1540, 250, 660, 300},
                                         .text = "&Delete",
                                         .tip = "Delete All Deals Before Date Entered",
                                         .tag = "D:"})),
      ProgressBar1(fraDelByDt.add<ProgressBar>({.name = "ProgressBar1", .at = {margin, 610, 2080, 200}, .tag = "D:"})),
      cmdRebuild(add<Button>(command(secondColumn, lastRow, "cmdRebuild", "Re&Build  Index"))),
      cmdCancel(add<Button>(
          placed(thirdColumn, lastRow, columnWidth, {.name = "cmdCancel", .text = "&CANCEL", .isCancel = true}))),
      Frame1(add<Frame>({.name = "Frame1", .at = {margin, 4930, 5460, 600}, .tag = "S:"})),
      cmdPath(Frame1.add<Button>({.name = "cmdPath", .at = {margin, 150, 1400, boxHeight}, .text = "C&hange Path"})),
      lblPath(Frame1.add<Label>({.name = "lblPath", .at = {1640, 190, 3700, 250}, .text = defaultFolderCaption})) {
    fraDelByDt.add<Label>({.name = "lblDelByDt", .at = {margin, 280, 380, 240}, .text = "Date", .tag = "D:L%"});
    cboListFor.setItems({"Working", "Recaped", "Finalized"});
    cboListFor.setListIndex(0);
    connect();
}

void StorRecl::fitToScreen() {
    resize(fractionOf(screen().width, 1.655), fractionOf(screen().height, 1.2));
    findPanel.fraLName.resize(fractionOf(width(), 1.657), fractionOf(height(), 4.1095));
    fraDelByDt.resize(fractionOf(width(), 2.5), fractionOf(height(), 6.666));
    AdjToScreen();
}

void StorRecl::AdjToScreen() {
    WindowScaler(*this).AdjToScreen({
        .areas = {{"S:", *this}, {FindPanel::layoutCode, findPanel.fraLName}, {"D:", fraDelByDt}},
        .sizeRule = replaceSerifFont,
        .after = [this] { fillOut(); },
    });
}

/// Scaling only spreads the controls out. On a wide screen they must grow as well, or the columns fall apart.
void StorRecl::fillOut() {
    for (Control* control : controls()) {
        const std::string& tag = control->tag();
        const bool sizedAlready = contains(tag, "W%") || contains(tag, "W#");
        if (tag.empty() || sizedAlready) continue;
        const Twips wider = control->width() * width() / designWidth;
        if (contains(tag, "L%")) control->setLeft(control->right() - wider);
        control->setWidth(wider);
    }
    StkList.setHeight(cmdCancel.bottom() - StkList.top());
    lblPath.setWidth(Frame1.width() - lblPath.left() - margin);
    findPanel.alignStockNumber();
}

}  // namespace office::kesta

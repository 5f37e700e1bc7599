#include "orvlog/reports/windows/list_panel.h"

#include <algorithm>

#include "orvlog/reports/report_kinds.h"
#include "platform/forms/screen.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

enum LabelIndex { titleLabel, fromLabel, toLabel, vehiclesLabel, managerLabel, personHead = 4 };
enum DateIndex { beginDate, endDate };

constexpr Twips rowHeight = 210;
constexpr Twips conditionsTop = 405;
constexpr Twips headsTop = 690;
constexpr Twips listGap = 45;
/// From the list's outer edge to its first character.
constexpr Twips listInset = 30;

Twips leftOfColumn(int column) {
    return panelMargin + listInset + textWidth(blanks(column - 1), fixedPitch);
}

Design conditionLabel(const char* text, Twips left, Twips width, bool isValue) {
    return {.at = {left, conditionsTop, width, rowHeight}, .text = text, .font = {.bold = isValue}};
}

}  // namespace

ListPanel::ListPanel(Container& window, ReportKind kind)
    : layout_(listLayoutOf(kind)), panel_(addPanel(window, layout_.panel, reportArea)) {
    addTitle(panel_, memberName(layout_.labels, titleLabel), definitionOf(kind).title);
    addConditionLabels();
    addList();
    addButtons();
}

void ListPanel::open(const Conditions& conditions) {
    dates_[beginDate].setText(conditions.begin);
    dates_[endDate].setText(conditions.end);
    labels_[vehiclesLabel].setText(captionOf(conditions.vehicles));
    if (lblKSMgr) lblKSMgr->setText(conditions.manager);
    if (conditions.printBy == PrintBy::ASM) labels_[personHead].setText("ASM");
    panel_.setVisible(true);
    list_->setFocus();
}

void ListPanel::fill(const Report& report) {
    list_->borrowItems(report.listLineCount(), [&report](std::size_t index) { return report.listLine(index); });
    if (report.totals.empty()) return;
    for (Label* foot : feet_) foot->setText(foot == feet_.front() ? report.totals : report.averages);
}

void ListPanel::resume() {
    panel_.setEnabled(true);
    cmdExit->setFocus();
}

void ListPanel::addConditionLabels() {
    labels_.add(panel_, fromLabel, conditionLabel("From", 2820, 450, false));
    dates_.add(panel_, beginDate, conditionLabel("00/00/0000", 3270, 930, true));
    labels_.add(panel_, toLabel, conditionLabel("To", 4200, 270, false));
    dates_.add(panel_, endDate, conditionLabel("00/00/0000", 4470, 930, true));
    labels_.add(panel_, vehiclesLabel, conditionLabel("", 5550, 1400, true));
    if (layout_.panel != PanelKind::KSLog) return;

    labels_.add(panel_, managerLabel, conditionLabel("F&I MGR", leftOfColumn(1), 780, false));
    Design manager = conditionLabel(everyone, labels_[managerLabel].right(), 600, true);
    manager.name = "lblKSMgr";
    lblKSMgr = &panel_.add<Label>(manager);
}

void ListPanel::addList() {
    int headRows = 0;
    for (const ColumnCaption& head : layout_.heads) {
        addCaption(head, headsTop);
        headRows = std::max(headRows, head.row + 1);
    }
    const Twips top = headsTop + headRows * rowHeight + listGap;
    const Twips feetTop = buttonsTop - listGap - static_cast<int>(layout_.feet.size()) * rowHeight;
    list_ = &panel_.add<ListBox>({.name = layout_.list,
                                  .at = {panelMargin, top, reportArea.width - 2 * panelMargin, feetTop - listGap - top},
                                  .font = fixedPitch});

    for (const FootLine& foot : layout_.feet) {
        addCaption(foot.caption, feetTop);
        const Twips left = leftOfColumn(foot.firstColumn);
        feet_.push_back(
            &panel_.add<Label>({.name = foot.name,
                                .at = {left, feetTop + foot.caption.row * rowHeight, list_->right() - left, rowHeight},
                                .text = foot.placeholder,
                                .font = fixedPitch}));
    }
}

void ListPanel::addButtons() {
    const std::string printName = memberName("cmdPrint", static_cast<int>(layout_.panel) - 1);
    addButton(panel_, printName, "&Print", lastButtonLeft - buttonPitch, buttonsTop)
        .onClick("REPORT - PRINT CMD", [this] { onPrint.raise(); });
    cmdExit = &addExitButton(panel_, layout_.panel, lastButtonLeft, buttonsTop);
}

void ListPanel::addCaption(const ColumnCaption& caption, Twips firstRowTop) {
    const Twips left = leftOfColumn(caption.firstColumn);
    const Twips width = leftOfColumn(caption.lastColumn + 1) - left;
    labels_.add(panel_, caption.index,
                {.at = {left, firstRowTop + caption.row * rowHeight, width, rowHeight},
                 .text = caption.text,
                 .font = {.size = 7.5},
                 .align = caption.align,
                 .foreColour = colours::blue});
}

}  // namespace office::orvlog

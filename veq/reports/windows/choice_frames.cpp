#include "veq/reports/windows/choice_frames.h"

#include <algorithm>

#include "common/windows/retry_trap.h"
#include "platform/files/file_system.h"
#include "veq/reports/sort_code.h"

namespace office::veq {
namespace {

constexpr Twips inset = 150;
constexpr Twips firstRow = 270;
constexpr Twips rowHeight = 270;
constexpr Twips choiceWidth = 2100;

Rect row(int number, Twips width = choiceWidth, Twips left = inset) {
    return {left, firstRow + number * rowHeight, width, rowHeight - 15};
}

struct Option {
    const char* caption;
    const char* tip = "";
};

/// Options one below the other, with `rows` to a column.
ControlArray<OptionButton> addOptions(Frame& frame, const char* name, const std::vector<Option>& options, int chosen,
                                      int rows = 3, Twips width = choiceWidth) {
    ControlArray<OptionButton> group(name);
    for (int index = 0; const auto& [caption, tip] : options) {
        const Rect place = row(index % rows, width, inset + index / rows * width);
        group.add(frame, index, {.at = place, .text = caption, .tip = tip, .checked = index == chosen});
        ++index;
    }
    return group;
}

template <typename Choice>
Choice chosenOf(const ControlArray<OptionButton>& group) {
    const auto checked = [](const auto& member) { return member.second.checked(); };
    return static_cast<Choice>(std::find_if(group.begin(), group.end(), checked)->first);
}

ControlArray<OptionButton> addOneLineChoices(Frame& frame) {
    const std::vector<Option> choices = {{"Serial #"}, {"Odometer"},   {"Color"},
                                         {"Cyl"},      {"Color/Odom"}, {"Color/Cyl"},
                                         {"Cyl/Odom"}, {"None"},       {"Partial Cmt W/ Date-In"}};
    constexpr Twips columnWidth = 1320;
    auto group = addOptions(frame, "optOLChg", choices, static_cast<int>(OneLineChoice::Comment), 3, columnWidth);
    group[static_cast<int>(OneLineChoice::CommentDateIn)].setWidth(choiceWidth);
    return group;
}

constexpr Twips checksLeft = 2940;

enum SortOption { standardSort, otherSort };
constexpr Twips codeLeft = 2400;
constexpr Twips codeWidth = 4530;

}  // namespace

ReportsFrame::ReportsFrame(Container& window, Rect place)
    : fraReports(window.add<Frame>({.name = "fraReports", .at = place, .text = "Reports"})),
      optReport(addOptions(fraReports, "optReport", {{"Stock List"}, {"Full Disclosure"}, {"Waterfall"}}, 0)),
      chkInvoice(fraReports.add<CheckBox>({.name = "chkInvoice",
                                           .at = row(0, choiceWidth, checksLeft),
                                           .text = "Print with Invoice",
                                           .tip = "Print Stock list with invoice if Checked"})),
      chk1Line(fraReports.add<CheckBox>(
          {.name = "chk1Line", .at = row(1, choiceWidth, checksLeft), .text = "One Line per Record"})),
      chkOneRec(fraReports.add<CheckBox>({.name = "chkOneRec",
                                          .at = row(2, choiceWidth, checksLeft),
                                          .text = "Current Record Only",
                                          .tip = "Print Full Disclosure for Current record only if Checked",
                                          .visible = false})),
      fraOLOpts(fraReports.add<Frame>({.name = "fraOLOpts",
                                       .at = {inset, 1200, place.width - 2 * inset, 1200},
                                       .text = "Replace Comment With",
                                       .visible = false})),
      optOLChg(addOneLineChoices(fraOLOpts)) {
    for (const auto& [index, option] : optReport) option.onClick("S.L - FULL RPT CHK", [this] { optReport_Click(); });
    chk1Line.onClick("", [this] { fraOLOpts.setVisible(chk1Line.checked()); });
}

ReportKind ReportsFrame::kind() const {
    return chosenOf<ReportKind>(optReport);
}

ListLayout ReportsFrame::layout() const {
    return {chkInvoice.checked(), chk1Line.checked(), chosenOf<OneLineChoice>(optOLChg)};
}

void ReportsFrame::optReport_Click() {
    for (CheckBox* box : {&chkInvoice, &chk1Line}) box->setEnabled(kind() == ReportKind::StockList);
    chkOneRec.setVisible(kind() == ReportKind::FullDisclosure);
}

StatusFrame::StatusFrame(Container& window, Rect place)
    : fraRptTyp(window.add<Frame>({.name = "fraRptTyp", .at = place, .text = "REPORT FOR"})),
      chkRptAll(addBox("chkRptAll", "ALL", "Print ALL Reports if Checked", "S.L - RPT ALL CHK")),
      chkRptNew(addBox("chkRptNew", "New", "Print New Stock list if Checked", "S.L - RPT NEW CHK")),
      chkRptUsed(addBox("chkRptUsed", "Used", "Print Used Stock List if Checked", "S.L - RPT USED CHK")),
      chkRptOther(addBox("chkRptOther", "Other", "Print Other Stock List if Checked", "S.L - RPT OTHER CHK")) {}

CheckBox& StatusFrame::addBox(const char* name, const char* caption, const char* tip, const char* trap) {
    const Rect place = row(static_cast<int>(fraRptTyp.children().size()), fraRptTyp.width() - 2 * inset);
    CheckBox& box = fraRptTyp.add<CheckBox>({.name = name, .at = place, .text = caption, .tip = tip, .checked = true});
    box.onClick(trap, [this, &box] { followBox(box); });
    return box;
}

void StatusFrame::followBox(const CheckBox& changed) {
    if (following_) return;
    following_ = true;
    const auto statusBoxes = {&chkRptNew, &chkRptUsed, &chkRptOther};
    if (&changed == &chkRptAll) {
        for (CheckBox* box : statusBoxes) box->setChecked(all());
    } else {
        chkRptAll.setChecked(std::ranges::all_of(statusBoxes, &CheckBox::checked));
    }
    following_ = false;
}

SortFrame::SortFrame(Container& window, Rect place)
    : fraSort(window.add<Frame>({.name = "fraSort", .at = place, .text = "SORT OPTIONS"})),
      OptSort(addOptions(fraSort, "OptSort",
                         {{"STOCK # (Standard)", "Standard Sort (by Stock number)"},
                          {"OTHER", "Sort Stock List by Different Sort order"}},
                         standardSort)),
      txtSort(fraSort.add<TextBox>({.name = "txtSort",
                                    .at = {codeLeft, 525, codeWidth, 285},
                                    .tip = "Enter Sort Fields to Sort By Seperated by Commas",
                                    .visible = false})),
      cmdSaveSort(fraSort.add<Button>({.name = "cmdSaveSort",
                                       .at = {inset, 900, 1800, 345},
                                       .text = "&Save Sort Order",
                                       .tip = "Save Current Sort order",
                                       .visible = false})),
      cmdClearSort(fraSort.add<Button>({.name = "cmdClearSort",
                                        .at = {inset, 1320, 1800, 345},
                                        .text = "&Clear Sort Order",
                                        .tip = "Clear Current Sort order",
                                        .visible = false})) {
    addCodeHelp();
    for (const auto& [index, option] : OptSort) option.onClick("S.L - SORT OPT", [this] { OptSort_Click(); });
    cmdSaveSort.onClick("", [this] { cmdSaveSort_Click(); });
    cmdClearSort.onClick("S.L - CLEAR SORT CMD", [this] { cmdClearSort_Click(); });
}

std::string SortFrame::SortCd() const {
    return standard() ? std::string(standardSortCode) : txtSort.text();
}

void SortFrame::addCodeHelp() {
    constexpr struct {
        const char* name;
        Twips top;
        bool bold;
        const char* caption;
        const char* tip = "";
    } labels[] = {
        {"lblSort", 285, true, "SORT ORDER"},
        {"lblSortFld", 840, false, "(Enter Sort Fields Seperated by commas.)"},
        {"lblSortFlds", 1200, true, "SORT FIELDS"},
        {"lblFldList", 1440, false, "StkNbr Year   Make   Model   Body  DateIn SerialNo",
         "Sort Fields available to use in sort order Field"},
    };
    for (const auto& [name, top, bold, caption, tip] : labels) {
        fraSort.add<Label>({.name = name,
                            .at = {codeLeft, top, codeWidth, 225},
                            .text = caption,
                            .tip = tip,
                            .font = {.bold = bold},
                            .visible = false});
    }
}

void SortFrame::OptSort_Click() {
    for (Control* control : fraSort.children()) {
        const bool isOption = control == &OptSort[standardSort] || control == &OptSort[otherSort];
        control->setVisible(isOption || !standard());
    }
    if (standard()) return;

    focusCode();
    if (!ExistFile(sortCodeFile)) return;
    // The box stays empty when the file cannot be read.
    txtSort.setText("");
    txtSort.setText(loadSortCode());
}

void SortFrame::cmdSaveSort_Click() {
    if (!RetryTrap().attempt([this] { saveSortCode(txtSort.text()); })) return;
    txtSort.select(txtSort.text().size());
    focusCode();
}

void SortFrame::cmdClearSort_Click() {
    txtSort.setText("");
    focusCode();
}

bool SortFrame::standard() const {
    return OptSort[standardSort].checked();
}

}  // namespace office::veq

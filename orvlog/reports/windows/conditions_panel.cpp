#include "orvlog/reports/windows/conditions_panel.h"

#include "common/dates.h"
#include "common/valid_key.h"
#include "orvlog/records/windows/orv_main.h"
#include "orvlog/reports/windows/panel_design.h"
#include "platform/forms/window.h"
#include "platform/runtime/text.h"

namespace office::orvlog {
namespace {

constexpr Rect panelPlace{0, 0, conditionsWindow.width - Window::frameWidth,
                          conditionsWindow.height - Window::frameHeight};
constexpr Twips framesTop = 450;
constexpr Twips framesHeight = 1260;
constexpr Twips kindRowTop = 1800;
constexpr Twips boxHeight = 285;

void addOptions(Frame& frame, ControlArray<OptionButton>& options, const std::vector<const char*>& captions) {
    for (int index = 0; index < std::ssize(captions); ++index)
        options.add(frame, index, {.at = {120, 270 + 300 * index, frame.width() - 180, 255}, .text = captions[index]});
}

template <typename Choice>
Choice choiceOf(const ControlArray<OptionButton>& options) {
    for (const auto& [index, option] : options) {
        if (option.checked()) return static_cast<Choice>(index);
    }
    return {};
}

}  // namespace

ConditionsPanel::ConditionsPanel(Container& window, ReportKind kind)
    : kind_(kind), panel_(addPanel(window, PanelKind::Conditions, panelPlace)) {
    addTitle(panel_, "Label3", "CONDITIONS");
    addDates();
    addChoices();
    addConditionsOfKind();
    addButtons();
}

Conditions ConditionsPanel::conditions() const {
    return {.kind = kind_,
            .begin = txtBDT->text(),
            .end = txtEDT->text(),
            .vehicles = choiceOf<Vehicles>(optVeh),
            .printBy = choiceOf<PrintBy>(optPrtBy),
            .manager = txtKSMgr->text(),
            .model = txtModel->text(),
            .format = choiceOf<PrintFormat>(optPrtFmt),
            .includeYear = chkAnnvYr->checked()};
}

void ConditionsPanel::addDates() {
    Frame& fraDates =
        panel_.add<Frame>({.name = "fraDates", .at = {120, framesTop, 2160, framesHeight}, .text = "Date Range"});
    fraDates.add<Label>({.name = "Label1", .at = {120, 330, 810, boxHeight}, .text = "Beginning"});
    txtBDT = &addDateBox(
        fraDates, {.name = "txtBDT", .at = {960, 330, 1080, boxHeight}, .tip = "Enter Beginning Date (##/##/####)"},
        "REPORT - BDT TXT", earliestDate);
    fraDates.add<Label>({.name = "Label2", .at = {120, 750, 810, boxHeight}, .text = "Ending"});
    txtEDT = &addDateBox(fraDates,
                         {.name = "txtEDT", .at = {960, 750, 1080, boxHeight}, .tip = "Enter Ending Date (##/##/####)"},
                         "REPORT - EDT TXT", TodayDate);
}

TextBox& ConditionsPanel::addDateBox(Frame& frame, Design design, const char* errorTitle,
                                     const std::string& whenEmpty) {
    design.text = whenEmpty;
    design.maxLength = 10;
    design.replacesAtStart = true;
    TextBox& box = frame.add<TextBox>(design);
    box.onKeyPress(errorTitle, [](int& keyAscii) { ValidKey(FieldCode::Date, keyAscii, Program::Orvlog); });
    // These two take a month and day without a year.
    if (kind_ == ReportKind::Anniversaries || kind_ == ReportKind::Birthdays) return box;

    box.onLostFocus(errorTitle, [&box, whenEmpty] {
        Messages messages;
        box.setText(isBlank(box.text()) ? whenEmpty : FixDate(box.text(), Program::Orvlog, messages));
        showMessages(messages);
    });
    return box;
}

void ConditionsPanel::addChoices() {
    const bool commissions = kind_ == ReportKind::Commissions;

    addOptions(panel_.add<Frame>({.name = "fraVeh", .at = {2400, framesTop, 1020, framesHeight}, .text = "Print For"}),
               optVeh, {"New", "Used", "All"});
    optVeh[static_cast<int>(Vehicles::All)].setChecked(true);
    for (const Vehicles one : {Vehicles::New, Vehicles::Used})
        optVeh[static_cast<int>(one)].setEnabled(!commissions && kind_ != ReportKind::Summary);

    addOptions(panel_.add<Frame>({.name = "fraBy", .at = {3540, framesTop, 1420, framesHeight}, .text = "Print By"}),
               optPrtBy, {"Dealership", "Salesperson", "ASM"});
    printBy(PrintBy::Dealership).setChecked(true);
    printBy(PrintBy::Salesperson).setEnabled(!commissions);
    printBy(PrintBy::ASM).setVisible(commissions);
}

void ConditionsPanel::addConditionsOfKind() {
    const auto addFrame = [this](const char* name, const char* caption, Twips height, ReportKind kind) -> Frame& {
        return panel_.add<Frame>(
            {.name = name, .at = {120, kindRowTop, 2160, height}, .text = caption, .visible = kind_ == kind});
    };
    txtKSMgr =
        &addFrame("fraKSMgr", "KS Mgr.", 690, ReportKind::KSLog)
             .add<TextBox>({.name = "txtKSMgr", .at = {120, 270, 660, boxHeight}, .text = everyone, .maxLength = 3});
    txtModel =
        &addFrame("fraModel", "Model", 690, ReportKind::Models)
             .add<TextBox>(
                 {.name = "txtModel", .at = {120, 270, 1440, boxHeight}, .tip = "Enter Model Name", .maxLength = 8});

    addOptions(addFrame("fraPrtTo", "Print Format", 930, ReportKind::Names), optPrtFmt,
               {"Line Format", "Label Format"});
    optPrtFmt[static_cast<int>(PrintFormat::Lines)].setChecked(true);
    for (const auto& [index, option] : optPrtFmt)
        option.onClick("REPORT - OPT PRT FMT", [this] { optPrtFmt_Click(choiceOf<PrintFormat>(optPrtFmt)); });

    chkAnnvYr = &panel_.add<CheckBox>({.name = "chkAnnvYr",
                                       .at = {240, kindRowTop, 1800, 255},
                                       .text = "Include Year",
                                       .visible = kind_ == ReportKind::Anniversaries});
}

void ConditionsPanel::addButtons() {
    constexpr Twips top = panelPlace.height - buttonHeight - panelMargin;
    Button& cmdCndOK = addButton(panel_, "cmdCndOK", "&OK", panelPlace.width - 2 * buttonPitch, top);
    cmdCndOK.setTip("Accept Conditions");
    cmdCndOK.onClick("", [this] { onAccept.raise(); });
    addExitButton(panel_, PanelKind::Conditions, panelPlace.width - buttonPitch, top);
}

void ConditionsPanel::optPrtFmt_Click(PrintFormat format) {
    // A salesperson's heading would take up part of a label.
    if (format == PrintFormat::Labels) printBy(PrintBy::Dealership).setChecked(true);
    printBy(PrintBy::Salesperson).setEnabled(format == PrintFormat::Lines);
    onFormatChosen.raise(format);
}

}  // namespace office::orvlog

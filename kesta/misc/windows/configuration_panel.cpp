#include "kesta/misc/windows/configuration_panel.h"

#include "kesta/foundation/settings_file.h"
#include "kesta/misc/printer_choice.h"
#include "kesta/misc/windows/config_layout.h"
#include "kesta/worksheet/windows/worksheet.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

using config::frameHeight;
using DefaultField = ConfigurationPanel::DefaultField;

// Four bands of frames, one under the other.
constexpr Twips gap = 60;
constexpr Twips flagsTop = 40;
constexpr Twips defaultsTop = flagsTop + frameHeight(6) + gap;
constexpr Twips extrasTop = defaultsTop + frameHeight(4) + gap;
constexpr Twips recapTop = extrasTop + frameHeight(3) + gap;
constexpr Twips recapBottom = recapTop + frameHeight(4);
constexpr Twips defaultsWidth = 2275;

constexpr int okIndex = 1;

constexpr DefaultField retailDefaults[] = {
    {"txtTerm", "Term", 3, &Settings::DefTerm, "Enter Term of Loan"},
    {"txtPmtDays", "Payment Days", 3, &Settings::DefPmtDays, "Enter number Days to the first Payment"},
    {"txtLFCd", "Credit Life", 2, &Settings::DefLFCd, "Enter Credit Life Two Letter Code"},
    {"txtAHCd", "Credit Disability", 3, &Settings::DefAHCd, "Enter Disability 3 Letter Code"},
};
constexpr DefaultField leaseDefaults[] = {
    {"txtLseTerm", "Term", 3, &Settings::DefLseTerm, "Enter LeaseTerm"},
    {"txtLseLFCd", "Credit Life", 2, &Settings::DefLseLFCd, "Enter Lease Credit Life 2 Letter Code"},
    {"txtLseAHCd", "Credit Disability", 3, &Settings::DefLseAHCd, "Enter Lease Disability 3 Letter Code"},
};
constexpr DefaultField commonDefaults[] = {
    {"txtRegTitle", "Reg/Title", 5, &Settings::DefRegTitle},
    {"txtSrvCnt", "Service Cnt", 7, &Settings::DefSrvCnt},
    {"txtTaxRate", "Tax Rate", 5, &Settings::DefTaxRate, "Enter Tax Rate"},
};
constexpr DefaultField costDefaults[] = {
    {"txtPack", "Pack", 7, &Settings::DefPack, "Enter Pack Amount"},
    {"txtSrvCost", "Srv Cnt Cost", 7, &Settings::DefSrvCost},
};

/// A default that is not in its box would be wiped by the next recalculation.
void showNewDefaults(frmKesta& desk) {
    for (const int box : {retail_box::TaxRate, retail_box::SrvCnt, retail_box::LicFees}) desk.retail.showEntry(box);
    for (const int box : {lease_box::TaxRate, lease_box::SrvCnt, lease_box::LicFees}) desk.lease.showEntry(box);
    if (KSFlags.settings.OptAdmin) {
        desk.retail.showEntry(retail_box::AdminFee);
        desk.lease.showEntry(lease_box::AdminFee);
    }
    desk.extras.txtGAPIns.setText(Format(KSFlags.settings.DefGAP, moneyPicture));
}

Message configurationChangedMeanwhile() {
    return {.text =
                "Another user has changed the configuration since this window opened, so nothing was saved.\r\r"
                "To see the configuration as it is now, close this window and open it again with Ctrl+Alt+=; "
                "then make your changes there.",
            .icon = Icon::Exclamation};
}

}  // namespace

ConfigurationPanel::ConfigurationPanel(frmMisc& window)
    : MiscPanel(window, Configuration, "F&I CONFIGURATION", 9460, recapBottom + 90),
      fraFlags(addFrame("fraFlags", "FLAGS", {90, flagsTop, 9280, frameHeight(6)})),
      fraDefault(addDefaults("fraDefault", "RETAIL DEFAULTS", 0, retailDefaults)),
      fraLseDefault(addDefaults("fraLseDefault", "LEASE DEFAULTS", 1, leaseDefaults)),
      Frame3(addDefaults("Frame3", "COMMON DEFAULTS", 2, commonDefaults)),
      Frame1(addDefaults("Frame1", "DEFAULTS", 3, costDefaults)),
      Frame2(addFrame("Frame2", "EXTRAS SCREEN CHANGES", {90, extrasTop, 5090, frameHeight(3)})),
      fraLease(addFrame("fraLease", "LEASE CALCULATIONS", {5240, extrasTop, 2240, frameHeight(3)})),
      fraPrinter(addFrame("fraPrinter", "Type of PRINTER", {7540, extrasTop, 1830, frameHeight(3)})),
      fraRcp(addFrame("fraRcp", "RECAP SCREEN CHANGES", {90, recapTop, 3665, frameHeight(4)})),
      fraLseRcp(addFrame("fraLseRcp", "LEASE RECAP SCREEN CHANGES", {3815, recapTop, 3665, frameHeight(4)})),
      options_(fraFlags, fraLease, fraPrinter, [this] { UpdateLse(); }),
      retailAddOns_(Frame2, retailSide),
      leaseAddOns_(Frame2, leaseSide),
      retailCosts_(fraRcp, retailSide),
      leaseCosts_(fraLseRcp, leaseSide) {
    AddOnDefaults::addHeadings(Frame2);
    fraPrinter.setTip("Select Type of Printer used");
    for (int index = 0; const FormsPrinter& printer : formsPrinters) {
        optPrinter.add(fraPrinter, index,
                       {.at = config::onLine(index + 1, config::margin, 1660), .text = printer.caption});
        ++index;
    }
    tabFrameByFrame();
    addOK(okIndex, {.at = {7900, recapBottom - 420, 1470, 420}, .tip = "Accept and Save Settings"});

    TextBox& txtTerm = *defaults_.front().first;
    txtTerm.onLostFocus("MISC - TERM", [&txtTerm] {
        if (Val(txtTerm.text()) == 0) txtTerm.setText("1");
    });
}

Frame& ConfigurationPanel::addFrame(const char* name, const char* caption, Rect at) {
    return panel_.add<Frame>({.name = name, .at = at, .text = caption});
}

Frame& ConfigurationPanel::addDefaults(const char* name, const char* caption, int column,
                                       std::span<const DefaultField> fields) {
    Frame& frame =
        addFrame(name, caption, {90 + column * (defaultsWidth + gap), defaultsTop, defaultsWidth, frameHeight(4)});
    for (int line = 0; const DefaultField& field : fields) {
        frame.add<Label>({.at = config::onLine(line, config::margin, 1240), .text = field.label});
        TextBox& box = frame.add<TextBox>({.name = field.name,
                                           .at = config::onLine(line++, 1400, 755),
                                           .tip = field.tip,
                                           .maxLength = field.maxLength});
        defaults_.emplace_back(&box, field.setting);
    }
    return frame;
}

void ConfigurationPanel::tabFrameByFrame() {
    std::vector<Control*> order;
    for (Control* frame : panel_.children()) {
        const auto& contents = static_cast<Frame*>(frame)->children();
        order.insert(order.end(), contents.begin(), contents.end());
    }
    window_.setTabOrder(order);
}

void ConfigurationPanel::load() {
    SkippedSteps damage;
    // A file that cannot be read could only be saved over unseen.
    if (!trapped("MISC - INIT LOAD", [&] { takeSettingsOnFile(damage); })) return window_.unload();
    trapped("MISC - INIT LOAD", [&] {
        InitLoad();
        damage.raiseLastFailure();
    });
}

bool ConfigurationPanel::accept() {
    bool saved = true;
    trapped("MISC - INIT OK", [&] { saved = InitOK(); });
    if (!saved) showMessage(configurationChangedMeanwhile());
    return saved;
}

/// Another desk may have saved its configuration since this one started. The panel's options are in force at once, so
/// the desk takes on the configuration that the panel shows.
void ConfigurationPanel::takeSettingsOnFile(SkippedSteps& damage) {
    SettingsOnFile onFile = readSettingsFile(KSFlags.settings, damage);
    shown_ = std::move(onFile.content);
    KSFlags.settings = std::move(onFile.settings);
}

void ConfigurationPanel::InitLoad() {
    optPrinter[printerInUse(KSFlags.settings)].setChecked(true);
    options_.load();
    for (const auto& [box, setting] : defaults_) box->setText(settingText(KSFlags.settings, setting));
    retailAddOns_.showRow();
    leaseAddOns_.showRow();
    retailCosts_.load();
    leaseCosts_.load();
    UpdateLse();
}

/// A number that does not fit leaves its setting as it was, and the others are saved all the same.
bool ConfigurationPanel::InitOK() {
    Settings& settings = KSFlags.settings;
    SkippedSteps steps;
    options_.store(steps);
    for (const auto& entry : defaults_)
        steps.attempt([&] { storeSetting(settings, entry.second, entry.first->text()); });
    retailCosts_.store(steps);
    leaseCosts_.store(steps);
    usePrinter(optPrinter[1].checked() ? 1 : 0, settings);

    frmKesta& desk = worksheet();
    if (settings.OptPropIns) desk.retail.txtPIDesc.setText(settings.PropInsDesc);
    desk.menus.mnuPKExpt.setVisible(settings.OptPKExpt);
    // A deal that has a stock number keeps its own figures.
    if (isBlank(KSFlags.deal.Sale1.StkNbr)) {
        takeNewDefaults(KSFlags.deal, settings, steps);
        showNewDefaults(desk);
    }
    desk.extras.FillExtras();

    bool saved = true;
    steps.attempt([&] { saved = saveSettingsOver(shown_, KSFlags.settings); });
    desk.recalculate();
    steps.raiseLastFailure();
    return saved;
}

void ConfigurationPanel::UpdateLse() {
    const bool leasing = KSFlags.settings.OptLseStd;
    leaseAddOns_.setVisible(leasing);
    fraLseRcp.setVisible(leasing);
    fraLseDefault.setVisible(leasing);
    worksheet().menus.mnuBuyLease.setVisible(leasing);
}

}  // namespace office::kesta

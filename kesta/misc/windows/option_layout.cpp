#include "kesta/misc/windows/config_layout.h"
#include "kesta/misc/windows/option_boxes.h"
#include "kesta/worksheet/windows/offered_fields.h"
#include "kesta/worksheet/windows/worksheet.h"

namespace office::kesta {
namespace {

/// One column of the flags, under its heading.
class FlagColumn {
public:
    FlagColumn(Frame& flags, const char* heading, Twips left, Twips width) : left_(left), width_(width) {
        flags.add<Label>({.at = config::onLine(0, left, width),
                          .text = heading,
                          .font = {.bold = true},
                          .foreColour = headingColour});
    }

    Design next(const char* name, const char* caption, const char* tip = "") {
        return {.name = name, .at = config::onLine(++line_, left_, width_), .text = caption, .tip = tip};
    }

    /// To the right of the last check box.
    Rect beside(Twips width) const { return config::onLine(line_, left_ + width_, width); }

private:
    Twips left_;
    Twips width_;
    int line_ = 0;
};

}  // namespace

void OptionBoxes::layOutCharges(Frame& flags) {
    FlagColumn column(flags, "Charges", config::margin, 1300);
    addOption(flags, &Settings::OptAdmin, column.next("chkAdmin", "Admin Fee", "Check if Charge Administration Fee"),
              "MISC - ADMIN CHECK BOX", [this] { chkAdmin_Click(); });
    txtAdmin = &flags.add<TextBox>(
        {.name = "txtAdmin", .at = column.beside(800), .text = "35", .tip = "Enter Admin Fee Amount", .maxLength = 6});

    addOption(flags, &Settings::OptGAP, column.next("chkGAP", "GAP Ins.", "Check if Selling GAP Insurance"),
              "MISC - GAP CHECK BOX", UpdateGAP);
    txtGAP = &flags.add<TextBox>({.name = "txtGAP", .at = column.beside(800), .maxLength = 7});

    addOption(flags, &Settings::OptLuxTax, column.next("chkLuxTax", "Luxury Tax", "Check if Dealer Charges Luxury tax"),
              "MISC - LUX TAX CHECK BOX", [] {
                  KSFlags.deal.LseLuxFin = false;
                  UpdateLuxTax();
              });
    txtLuxTax = &flags.add<TextBox>({.name = "txtLuxTax",
                                     .at = column.beside(800),
                                     .text = "0/00",
                                     .tip = "Enter Luxury tax Amount/Rate",
                                     .maxLength = 8});

    addOption(flags, &Settings::OptPropIns,
              column.next("chkPropIns", "Property Ins.", "Check if you Want to Sell Property Insurance"),
              "MISC - PROP INS CHECK BOX", [this] { chkPropIns_Click(); });
    txtPropIns = &flags.add<TextBox>(
        {.name = "txtPropIns", .at = column.beside(2050), .tip = "Enter Description of Property Insurance"});

    addOption(flags, &Settings::OptRebate, column.next("chkRebate", "Rebate", "Check if you want to have Rebates"),
              "MISC - REBATE CHECK BOX", UpdateRebate);
}

void OptionBoxes::layOutDisability(Frame& flags) {
    FlagColumn column(flags, "Disability", 3600, 1600);
    const auto addPlan = [&](bool Settings::*setting, const char* name, const char* caption, const char* tip) {
        addOption(flags, setting, column.next(name, caption, tip), "MISC - AH CHECK BOX", UpdateAH);
    };
    addPlan(&Settings::OptAHJoint, "chkAH[0]", "Joint Disability", "Check if you Want to have Joint Disability Option");
    addPlan(&Settings::OptAH14R, "chkAH[1]", "AH 14 Retro", "Check if you want AH 14 Retro Option");
    addPlan(&Settings::OptAH30E, "chkAH[2]", "AH 30 Elim", "Check if you want to have AH 30 Elim Option");
    addPlan(&Settings::OptAH7R, "chkAH[3]", "AH 7 Retro", "Check if you want to have AH 7 Retro Option");
    addDeferredOption(flags, &Settings::OptAHExtDays,
                      column.next("chkAHExtDys", "Extra Days on AH", "Check to have Extra Days Calc on A&H"));
}

void OptionBoxes::layOutVehicleAndOwner(Frame& flags) {
    FlagColumn column(flags, "Vehicle and Owner", 5230, 2250);
    addOption(flags, &Settings::OptVehSale2,
              column.next("chkVehSale2", "Veh. Sale 2", "Check to Include a Second Sale Screen"),
              "MISC - VEH 2 CHECK BOX", [] { worksheet().sale.pageButton.setVisible(KSFlags.settings.OptVehSale2); });
    addOption(
        flags, &Settings::OptConsign,
        column.next("chkConsign", "Other Owner To Consigner", "Check to Change Other Owner Information To Consigner"),
        "CONSIGN CHECK BOX", [this] {
            if (KSFlags.settings.OptConsign) boxOf(&Settings::OptMailAdr).setChecked(false);
            worksheet().customer.UpdateConsign();
        });
    addOption(flags, &Settings::OptMailAdr, column.next("chkMAdr", "Other Owner To Mail Adr"), "MAIL ADR CHECK BOX",
              [this] {
                  if (KSFlags.settings.OptMailAdr) boxOf(&Settings::OptConsign).setChecked(false);
                  worksheet().customer.UpdateMailAdr();
              });
    addOption(flags, &Settings::OptRV, column.next("chkRV[0]", "RV Dealer", "Check if for a RV Dealer"),
              "MISC - RV CHECK BOX", [this] { chkRV_Click(); });
    addOption(
        flags, &Settings::OptRVLength,
        column.next("chkRV[1]", "Change Body to Length", "Check if you want to change the Body Field to Length Field"),
        "MISC - RV CHECK BOX", UpdateRV);
}

void OptionBoxes::layOutOtherFlags(Frame& flags) {
    FlagColumn column(flags, "Other", 7520, 1700);
    addOption(flags, &Settings::OptBalloon,
              column.next("chkBalloon", "Balloon", "Check if you want Balloon payment Option"),
              "MISC - BALLOON CHECK BOX", UpdateBalloon);
    addOption(flags, &Settings::OptTaxSrv, column.next("chkTaxMBP", "Tax Srv Cnt Option"), "MISC - TAX SRV CHECK BOX");
    addOption(flags, &Settings::OptASMComm,
              column.next("chkASMComm", "ASM Commission", "Check to have ASM Commission Option"),
              "MISC - ASM COMMISSION CHECK BOX");
    addDeferredOption(flags, &Settings::OptPKExpt,
                      column.next("chkPKExpt", "Export to PK", "Check to have Export to Pelmark Option"));
}

void OptionBoxes::layOutLeases() {
    const auto addRules = [this](int line, bool Settings::*setting, const char* caption, const char* tip,
                                 std::function<void()> follow = {}) {
        const Design design = {.name = "chkLease[" + std::to_string(line) + "]",
                               .at = config::onLine(line, config::margin, line == 0 ? 1250 : 1800),
                               .text = caption,
                               .tip = tip};
        addOption(fraLease, setting, design, "MISC - LEASE CHECK BOX", std::move(follow));
    };
    addRules(0, &Settings::OptLseStd, "Lease Screen", "Check to Include Standard Leasing", leasingChanged_);
    addRules(1, &Settings::OptLseFord, "FORD (Option)", "Check to Include Ford Leasing");
    addRules(2, &Settings::OptLseGmac, "GMAC (Option)", "Check to Include GMAC Leasing");
    lblLseStnd = &fraLease.add<Label>({.name = "lblLseStnd", .at = config::onLine(0, 1380, 820), .text = "(Standard)"});
}

}  // namespace office::kesta

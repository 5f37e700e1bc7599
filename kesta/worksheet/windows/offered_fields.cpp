#include "kesta/worksheet/windows/offered_fields.h"

#include "kesta/calc/entries.h"
#include "kesta/worksheet/windows/worksheet.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

void offer(bool offered, std::initializer_list<Control*> controls) {
    for (Control* control : controls) control->setVisible(offered);
}

/// Whichever setting changed, the deal keeps only what the settings offer.
void takeOutWhatIsNotOffered() {
    kesta::takeOutWhatIsNotOffered(KSFlags.deal, KSFlags.settings);
    worksheet().retail.emptyWhatIsNotOffered();
    worksheet().lease.emptyWhatIsNotOffered();
}

void UpdateLife() {
    worksheet().retail.plans.offerLifePlans(false);
    worksheet().lease.plans.offerLifePlans(false);
}

void UpdateAddon() {
    RetailScreen& retail = worksheet().retail;
    offer(KSFlags.settings.OptAddOn, {&retail.lblAddOn, &retail.txtDeal[retail_box::AddOnRate], &retail.lblAddOnPer});
    takeOutWhatIsNotOffered();
}

void UpdateZipExt() {
    worksheet().customer.offerZipExtensions(KSFlags.settings.OptZipExt);
    worksheet().carInsurance.offerZipExtension(KSFlags.settings.OptZipExt);
}

}  // namespace

void UpdateAdmin() {
    frmKesta& desk = worksheet();
    TextBox& retailFee = desk.retail.txtDeal[retail_box::AdminFee];
    TextBox& leaseFee = desk.lease.txtLease[lease_box::AdminFee];
    offer(KSFlags.settings.OptAdmin, {&desk.retail.lblAdminFee, &retailFee, &desk.lease.lblLseDoc, &leaseFee});
    if (KSFlags.settings.OptAdmin) {
        desk.retail.showEntry(retail_box::AdminFee);
        desk.lease.showEntry(lease_box::AdminFee);
    }
    takeOutWhatIsNotOffered();
}

void UpdatePropIns() {
    RetailScreen& retail = worksheet().retail;
    offer(KSFlags.settings.OptPropIns,
          {&retail.txtDeal[retail_box::OthInsTerm], &retail.txtPIDesc, &retail.txtDeal[retail_box::OthInsPrem]});
    takeOutWhatIsNotOffered();
}

void UpdateBalloon() {
    frmKesta& desk = worksheet();
    desk.retail.fraBln.setVisible(KSFlags.settings.OptBalloon);
    desk.menus.followScreen();
    takeOutWhatIsNotOffered();
}

void UpdateRV() {
    if (!KSFlags.settings.OptRV) KSFlags.settings.OptRVLength = false;
    worksheet().sale.showRVFields();
    worksheet().trade.showRVFields();
}

void UpdateGAP() {
    Settings& settings = KSFlags.settings;
    Deal& deal = KSFlags.deal;
    ExtrasTab& extras = worksheet().extras;
    offer(settings.OptGAP, {&extras.lblGAPIns, &extras.txtGAPIns});
    extras.chkTaxGap.setVisible(settings.OptGAP && !deal.LseMode);

    if (!settings.OptGAP) {
        settings.DefGAP = Currency();
        extras.txtGAPIns.setText("");
    }
    deal.GAPAmt = deal.LseGAPAmt = settings.DefGAP;
    if (settings.DefGAP > Currency()) extras.txtGAPIns.setText(Format(settings.DefGAP, moneyPicture));
}

void UpdateLuxTax() {
    frmKesta& desk = worksheet();
    const bool offered = KSFlags.settings.OptLuxTax;
    desk.retail.luxuryTax.setVisible(offered);
    desk.lease.luxuryTax.setVisible(offered);
    offer(offered, {&desk.retail.txtDeal[retail_box::LuxTax], &desk.lease.txtLease[lease_box::LuxTax]});
    takeOutWhatIsNotOffered();
    desk.feeOptions.UpdateFeeCaps();
}

void UpdateRebate() {
    RetailScreen& retail = worksheet().retail;
    offer(KSFlags.settings.OptRebate, {&retail.lblRebate, &retail.txtDeal[retail_box::Rebate]});
    takeOutWhatIsNotOffered();
}

void UpdateAH() {
    worksheet().retail.plans.offerAHPlans();
    worksheet().lease.plans.offerAHPlans();
}

void showOfferedFields() {
    constexpr std::pair<const char*, void (*)()> updates[] = {
        {"UPDATE LIFE", UpdateLife},
        {"UPDATE AH", UpdateAH},
        {"UPDATE ADMIN", UpdateAdmin},
        {"UPDATE ADDON", UpdateAddon},
        {"UPDATE PROP INS", UpdatePropIns},
        {"UPDATE BALLOON", UpdateBalloon},
        {"UPDATE RV", UpdateRV},
        {"UPDATE ZIP EXT", UpdateZipExt},
        {"UPDATE GAP", UpdateGAP},
        {"UPDATE PFC", [] { worksheet().extras.UpdatePFC(); }},
        {"UPDATE LUX TAX", UpdateLuxTax},
        {"UPDATE REBATE", UpdateRebate},
        {"UPDATE CONSIGN", [] { worksheet().customer.UpdateConsign(); }},
    };
    for (const auto& [title, update] : updates) trapped(title, update);
    if (KSFlags.settings.OptMailAdr) trapped("UPDATE MAIL ADR", [] { worksheet().customer.UpdateMailAdr(); });
}

}  // namespace office::kesta

#include "kesta/worksheet/windows/fee_options.h"

namespace office::kesta {

FeeOptions::FeeOptions(MenuItem& menu, LeaseScreen& lease) : menu_(menu), lease_(lease) {
    addFee(&Deal::LseDocFin, lease.lblLseDoc,
           {"mnuDocFeeFin", "&Doc Fee Financed", "Financed Title/Reg Proc Fee", "MENU - DOC FIN"},
           {"mnuDocUPF", "&Doc Fee UpFront", "Upfront Title/Reg Proc Fee", "MENU - DOC UPFRONT"});
    addFee(&Deal::LseRegFin, lease.lblLseReg,
           {"mnuRegFin", "&Reg/Tilte Financed", "Financed Reg./Title", "MENU - REG FIN"},
           {"mnuRegUPF", "&Reg/Title UpFront", "Upfront Reg./Title", "MENU - REG UPFRONT"});
    addFee(&Deal::LseIFFin, lease.lblLseInitFee,
           {"mnuIFFin", "&Initial Fee Financed", "Financed Initial Fee", "MENU - INIT. FEE FIN"},
           {"mnuIFUPF", "&Initial Fee UpFront", "   Upfront Initial Fee", "MENU - INITIAL FEE UPFRONT"});
    addFee(&Deal::LseLuxFin, lease.luxuryTax.opening,
           {"mnuLuxTaxFin", "&Luxury Tax Financed", "Financed Luxury Tax (", "MENU - LUX TAX FIN"},
           {"mnuLuxUPF", "&Luxury Tax UpFront", "Upfront Luxury Tax (", "MENU - LUX TAX UPFRONT"});
}

void FeeOptions::addFee(bool Deal::*flag, Label& label, const Way& financed, const Way& upFront) {
    for (const bool isFinanced : {true, false}) {
        const Way& way = isFinanced ? financed : upFront;
        MenuItem& item = menu_.add<MenuItem>({.name = way.itemName, .text = way.itemCaption});
        item.onClick(way.trap, [this, flag, isFinanced] {
            KSFlags.deal.*flag = isFinanced;
            UpdateFeeCaps();
            lease_.LseCalcField();
        });
        choices_.push_back({flag, isFinanced, way.label, item, label});
    }
}

void FeeOptions::UpdateFeeCaps() {
    for (const Choice& choice : choices_) {
        const bool inForce = KSFlags.deal.*choice.flag == choice.financed;
        const bool offered = choice.flag != &Deal::LseLuxFin || KSFlags.settings.OptLuxTax;
        if (inForce) choice.label.setText(choice.caption);
        choice.item.setVisible(offered && !inForce);
    }
}

}  // namespace office::kesta

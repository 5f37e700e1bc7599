#include "kesta/calc/screen_reading.h"

#include "common/dates.h"
#include "kesta/calc/entries.h"

namespace office::kesta {
namespace {

/// One screen's texts beside the deal that they stand for.
struct Boxes {
    std::span<const Entry> entries;
    std::span<std::string> texts;
    Deal& deal;
    Messages& messages;

    void show(int box) const { texts[box] = entries[box].shownText(deal); }

    /// A date is completed in its box; one that is refused leaves the box empty.
    void read(int box) const {
        std::string& text = texts[box];
        const Entry& entry = entries[box];
        if (entry.holdsMoreThanShown() && text == entry.shownText(deal)) return;
        if (entry.isDate()) text = isBlank(text) ? "" : FixDate(trimRight(text), Program::Kesta, messages);
        entry.store(text, deal);
    }

    void read(int first, int last) const {
        for (int box = first; box <= last; ++box) read(box);
    }

    /// A deal date becomes the run date; without one the deal takes the run date.
    void readDealDate(int box) const {
        read(box);
        if (!texts[box].empty()) deal.RunDate = texts[box];
        texts[box] = deal.RunDate;
        entries[box].store(deal.RunDate, deal);
    }
};

bool isFresh(const Deal& deal) {
    return deal.Apr == 0 && deal.PmtDays == 0 && deal.Term == 1;
}

void takeDefaults(const Boxes& boxes, const Settings& settings) {
    boxes.deal.Term = settings.DefTerm;
    boxes.deal.PmtDays = settings.DefPmtDays;
    boxes.deal.LFCd = settings.DefLFCd;
    boxes.deal.AHCd = settings.DefAHCd;
    boxes.show(retail_box::Term);
    boxes.show(retail_box::PmtDays);
}

}  // namespace

void GetFinScreen(Deal& deal, const Settings& settings, RetailTexts& txtDeal, Messages& messages) {
    using namespace retail_box;
    const Boxes boxes = {retailEntries, txtDeal, deal, messages};
    boxes.read(CashPrice, LuxTax);
    if (isFresh(deal) && Val(txtDeal[Apr]) > 0) takeDefaults(boxes, settings);
    boxes.read(Apr);
    if (settings.OptAddOn) boxes.read(AddOnRate);
    boxes.read(Balloon, BlnDueDt);
    boxes.readDealDate(DealDate);
    boxes.read(Term);
    if (deal.Term < 1) {
        deal.Term = 1;
        boxes.show(Term);
    }
    boxes.read(PmtDays, Pickup2);
}

void GetLseScreen(Deal& deal, LeaseTexts& txtLease, Messages& messages) {
    using namespace lease_box;
    const Boxes boxes = {leaseEntries, txtLease, deal, messages};
    boxes.read(CapCost, Rate);
    boxes.readDealDate(DealDate);
    boxes.read(Msrp, Rebate);
}

}  // namespace office::kesta

#include "kesta/posting/log_export.h"

#include "kesta/foundation/deal_side.h"
#include "kesta/posting/new_row.h"
#include "kesta/storage/deal_status.h"
#include "kesta/storage/deal_store.h"
#include "kesta/storage/pending_index.h"
#include "orvlog/records/log_table.h"
#include "platform/files/file_system.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

using orvlog::LogDeal;
using orvlog::LogField;
using enum orvlog::LogField;

std::string money(Currency amount) {
    return Format(amount, moneyPicture);
}

void enterPeople(LogDeal& entry, const Deal& deal) {
    entry[ByLName] = deal.By.LName;
    entry[ByFirstMI] = deal.By.FirstMI;
    entry[ByAdr] = deal.By.Adr;
    entry[ByCity] = deal.By.City;
    entry[ByStateZip] = deal.By.State + " " + deal.By.Zip;
    entry[ByDOB] = deal.By.DOB;
    entry[ByPhone] = deal.By.Phone;
    entry[CByLName] = deal.CBy.LName;
    entry[CByFirstMI] = deal.CBy.FirstMI;
    entry[CByDOB] = deal.CBy.DOB;
    entry[Salesman] = left(deal.*activeSide(deal).SalesP, orvlog::logTable().field(nameOf(Salesman)).size);
}

void enterVehicle(LogDeal& entry, const VehicleSlot& vehicle) {
    entry[StkNbr] = vehicle.StkNbr;
    entry[NewUsed] = vehicle.Status;
    entry[Year] = vehicle.Year;
    entry[Make] = vehicle.Make;
    entry[Model] = vehicle.Model;
    entry[VinNbr] = vehicle.SerialNo;
}

void enterTerms(LogDeal& entry, const Deal& deal) {
    const DealSide& side = activeSide(deal);
    entry[DateSold] = deal.RunDate;
    entry[Term] = Format(deal.*side.Term, orvlog::termPicture);
    entry[APR] = Format(deal.LseMode ? Decimal(deal.LseRate) : Decimal(deal.Apr), orvlog::ratePicture);
    entry[FinanceSrc] = (deal.*side.OrvCd).text();
    entry[AmountFin] = money(deal.LseMode ? deal.LseCalcJ + deal.LseCalcH : deal.AmtFin);
    entry[MoPmt] = money(deal.*side.Payment);
    entry[AdminFee] = money(deal.*side.AdminFee);
}

void enterRecap(LogDeal& entry, const RecapFigures& recap) {
    constexpr std::pair<LogField, Currency RecapFigures::*> amounts[] = {
        {UnitPrft, &RecapFigures::UnitPrft}, {SmComm1, &RecapFigures::Comm1},   {SmComm2, &RecapFigures::Comm2},
        {ASMComm, &RecapFigures::ASMComm},   {KSComm, &RecapFigures::KSComm},   {FinRes, &RecapFigures::FinRes},
        {SrvRes, &RecapFigures::SrvRes},     {LifeRes, &RecapFigures::LifeRes}, {AHRes, &RecapFigures::AHRes},
        {Pack, &RecapFigures::Pack},
    };
    for (const auto& [field, amount] : amounts) entry[field] = money(recap.*amount);

    constexpr std::pair<LogField, LogField> costLines[] = {{Prft1, PrftAmt1}, {Prft2, PrftAmt2}, {Prft3, PrftAmt3}};
    for (int number = 1; const auto& [title, profit] : costLines) {
        const CostLine& line = recap.CostLines[number++];
        entry[title] = line.Title;
        entry[profit] = money(line.Res);
    }
}

void enterFacts(LogDeal& entry, const DeliveryFacts& facts) {
    entry[DelDT] = facts.date;
    entry[Delivered] = Value(facts.delivered).text();
    entry[LAHElig] = facts.lifeEligible ? "Y" : "N";
    entry[SrvElig] = facts.serviceEligible ? "Y" : "N";
}

/// The log holds a blank where the deal has nothing, as for the F&I manager, whom the desk does not know.
void blankEmptyFields(LogDeal& entry) {
    for (std::size_t position = 0; position < orvlog::logFieldCount; ++position) {
        std::string& text = entry[static_cast<LogField>(position)];
        if (text.empty()) text = " ";
    }
}

/// Another desk may have stored a deal under the stock number while this one waited for the log.
void requireNoOtherDeal(const DealName& name, const StoreClaim& claim) {
    const std::vector<KeptFile> others = claim.othersUnder(name);
    if (others.empty()) return;
    throw RuntimeError(static_cast<int>(ErrorCode::FileAlreadyExists),
                       "Another deal was stored as " + others.front().path + " meanwhile");
}

Row rowOf(const Deal& deal, const DeliveryFacts& facts) {
    LogDeal entry;
    enterPeople(entry, deal);
    enterVehicle(entry, deal.Sale1);
    enterTerms(entry, deal);
    enterRecap(entry, deal.*activeSide(deal).Recap);
    enterFacts(entry, facts);
    entry[LNKey] = entry.key();
    blankEmptyFields(entry);
    return logRow(entry);
}

/// The deal as it was stored, before the export finalized it.
struct StoredBefore {
    Deal deal;
    KeptFile file;
};

/// After a failed commit: gives the deal back the file that it was stored in, and answers what the export left.
std::string undoFinalizing(const StoredBefore& before, StoredDeal& open, StoreClaim& claim) {
    const KeptFile finalized = claim.ownFile();
    if (!failureOf([&] { renameFile(finalized.path, before.file.path); })) {
        open.deal = before.deal;
        claim.take(before.file);
        return notExported;
    }
    if (isStillAsKept(finalized, finalized.path))
        return "The deal was stored and finalized as " + finalized.path + ", but not logged.\rCtrl+E logs it.";
    // Another desk let go of the finalized file while the commit was under way.
    open.deal = before.deal;
    claim.take(before.file);
    return std::string(notExported) + "\rAnother user replaced or removed " + finalized.path +
           " meanwhile, so this deal is in no file; F6 stores it again.";
}

}  // namespace

bool isLogged(const Deal& deal) {
    return isLogged(deal.Sale1.StkNbr);
}

bool isLogged(std::string_view stockNumber) {
    return isPresent(logFile, orvlog::logTable(), nameOf(StkNbr), stockNumber);
}

bool addToLog(const Deal& deal, const DeliveryFacts& facts) {
    return addUnlessPresent(logFile, rowOf(deal, facts), nameOf(StkNbr));
}

void raiseNotExported(const RuntimeError& failure) {
    throw RuntimeError(failure.number(), failure.description() + "\r\r" + notExported);
}

bool exportDeal(StoredDeal& open, const DealName& name, const DeliveryFacts& facts, StoreClaim& claim,
                Messages& messages, const AddRow& addRow) {
    const StoredDeal stored = readyToStore(open, name);
    std::optional<StoredBefore> before;
    bool isNew = false;
    const auto failure = failureOf([&] {
        isNew = addRow(logFile, rowOf(stored.deal, facts), nameOf(StkNbr), [&] {
            requireNoOtherDeal(name, claim);
            writeDeal(stored, name, claim, messages);
            open = stored;
            before = StoredBefore{stored.deal, claim.ownFile()};

            Deal finalized = stored.deal;
            KeptFile finalizedFile = claim.ownFile();
            markDeal(finalized, DealStatus::Finalized, finalizedFile);
            open.deal = finalized;
            claim.take(std::move(finalizedFile));
        });
    });
    std::string outcome = notExported;
    if (failure && before && claim.ownFile().path != before->file.path) outcome = undoFinalizing(*before, open, claim);
    // The log waits for no other file: the index, which another desk may hold, follows once the row counts, and only
    // while the deal's file is still as this desk left it, not another desk's deal stored there meanwhile.
    const KeptFile& left = claim.ownFile();
    if (before && isStillAsKept(left, left.path)) UpdatePending(open.deal, messages);
    if (failure) throw RuntimeError(failure->number(), failure->description() + "\r\r" + outcome);
    return isNew;
}

}  // namespace office::kesta

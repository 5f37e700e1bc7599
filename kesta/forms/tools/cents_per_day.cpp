#include "kesta/forms/tools/cents_per_day.h"

#include "kesta/foundation/deal_side.h"

namespace office::kesta {
namespace {

/// The disability plan that is quoted to a customer who has none.
constexpr char usualAHPlan[] = "RFS";
constexpr char jointLife = 'J';
constexpr char singleLife = 'S';

std::string shown(Currency costPerDay) {
    return Format(costPerDay, "0.00");
}

class DailyCosts {
public:
    DailyCosts(const Deal& deal, const TrialPricing& price) : deal_(deal), side_(activeSide(deal)), price_(price) {}

    Integer lifeMonths() const { return hasOwnTerms() ? deal_.LifeTerm : deal_.*side_.Term; }
    const std::optional<RuntimeError>& lastFailure() const { return steps_.lastFailure(); }

    CentsPerDay::Cover cover(char lives) {
        if (!deal_.LseMode && !deal_.LevelLife && deal_.Term == 0) return {shown(0_money), shown(0_money)};
        const std::string& ownAHPlan = deal_.*side_.AHCd;
        const Deal withAH = pricedUnder(lives, ownAHPlan == noAHPlan ? usualAHPlan : ownAHPlan);
        const Deal withoutAH = pricedUnder(lives, noAHPlan);
        return {shown(bothPerDay(withAH)), shown(perDay(lifePremium(withoutAH), lifeMonths()))};
    }

    Currency service() {
        const double months = Val(deal_.LseMode ? deal_.LseSrvTerms : deal_.SrvMonths);
        return months > 0 ? perDay(deal_.*side_.SrvCnt, months) : 0_money;
    }

private:
    /// Level life and its disability cover need not run as long as the loan.
    bool hasOwnTerms() const { return deal_.LevelLife && !deal_.LseMode; }

    static Currency lifePremium(const Deal& trial) {
        return trial.LseMode ? trial.LseCalcD + trial.LseCalcF : trial.LifePrem;
    }

    Deal pricedUnder(char lives, const std::string& ahPlan) const {
        Deal trial = deal_;
        trial.*side_.LFCd = left(deal_.*side_.LFCd, 1) + lives;
        trial.*side_.AHCd = ahPlan;
        price_(trial);
        return trial;
    }

    Currency bothPerDay(const Deal& trial) {
        if (hasOwnTerms()) return perDay(trial.LifePrem, deal_.LifeTerm) + perDay(trial.AHPrem, deal_.AHTerm);
        return perDay(trial.LseMode ? trial.LseCalcH : trial.LifePrem + trial.AHPrem, lifeMonths());
    }

    Currency perDay(Currency cost, double months) {
        Currency result;
        steps_.attempt([&] { result = Currency::fromDouble(divide(cost.toDouble(), months / 12 * 365)); });
        return result;
    }

    const Deal& deal_;
    const DealSide& side_;
    const TrialPricing& price_;
    SkippedSteps steps_;
};

}  // namespace

CentsPerDay CalcCPD(const Deal& deal, const TrialPricing& price, Messages& messages) {
    DailyCosts costs(deal, price);
    CentsPerDay result = {
        .lifeKind = deal.LevelLife ? "NET" : "GROSS",
        .months = Format(costs.lifeMonths(), "##0"),
        .joint = costs.cover(jointLife),
        .single = costs.cover(singleLife),
        .serviceTerms = deal.*activeSide(deal).SrvTerms,
        .service = shown(costs.service()),
    };
    if (costs.lastFailure()) messages.push_back(errorMessage("TOOLS CALC CPD", *costs.lastFailure()));
    return result;
}

std::string PrtCPD(const CentsPerDay& costs) {
    namespace words = cents_per_day_wording;
    constexpr std::size_t withColumn = 20;
    constexpr std::size_t withoutColumn = 50;

    ColumnWriter sheet;
    const auto nextLine = [&]() -> ColumnWriter& { return sheet.endLine().emptyLines(1); };
    const auto writeCover = [&](std::string_view lives, const CentsPerDay::Cover& cover) {
        nextLine().at(sheetMargin, lives);
        sheet.at(withColumn, PrtValue(cover.withDisability)).at(withoutColumn, PrtValue(cover.noDisability));
    };

    sheet.at(32, words::title);
    nextLine().at(30, words::family);
    nextLine().at(sheetMargin, costs.lifeKind).text(words::months.around(costs.months));
    nextLine().at(withColumn, words::withDisability).at(withoutColumn, words::noDisability);
    writeCover(words::joint, costs.joint);
    writeCover(words::single, costs.single);
    nextLine().at(sheetMargin, std::string(60, '_'));
    nextLine().at(30, words::service);
    nextLine().at(32, costs.serviceTerms);
    nextLine().at(32, PrtValue(costs.service));
    return sheet.endLine().emptyLines(4).take();
}

}  // namespace office::kesta

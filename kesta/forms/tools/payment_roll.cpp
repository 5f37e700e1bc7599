#include "kesta/forms/tools/payment_roll.h"

#include <cmath>
#include <span>

#include "kesta/foundation/deal_side.h"
#include "kesta/foundation/entry_boxes.h"

namespace office::kesta {
namespace {

constexpr int mostRecalculations = 10'000;
constexpr double moneySteps[] = {100, 10, 1, 0.1};
constexpr double rateSteps[] = {1, 0.1, 0.01};
constexpr double oneCent = 0.01;
constexpr Currency halfCent = 0.005_money;

int signOf(Currency amount) {
    return static_cast<int>(amount > 0_money) - static_cast<int>(amount < 0_money);
}

/// The small addition keeps 6.9, which is held as 6.89999..., from losing a hundredth.
double cutToHundredths(double value) {
    return std::floor(value * 100 + 0.0005) / 100;
}

/// A money factor is rolled in ten-thousandths, so that the steps of a percentage suit it.
constexpr double moneyFactorScale = 10'000;

double leaseRateScale(const Deal& deal) {
    return lessorQuotesPercent(deal) ? 1 : moneyFactorScale;
}

/// The rolled number is cut to hundredths, so the factor has six decimals. It is taken as the number that those six
/// decimals name, which is also what the deal file gives back.
double moneyFactorOf(double scaled) {
    constexpr double hundredths = 100;
    return std::nearbyint(scaled * hundredths) / (moneyFactorScale * hundredths);
}

/// Of the four figures that are one amount on either side of the deal.
Currency Deal::*amountOf(RollFigure figure, const DealSide& side) {
    switch (figure) {
        case RollFigure::Price: return side.Price;
        case RollFigure::TradeAllowance: return side.TradeAllow;
        case RollFigure::CashDown: return side.CashDown;
        default: return side.SrvCnt;
    }
}

/// Reads the figure as it is rolled.
double VarList(RollFigure figure, const Deal& deal) {
    if (figure == RollFigure::Rate) return deal.LseMode ? deal.LseRate * leaseRateScale(deal) : deal.Apr;
    if (figure == RollFigure::Pickups) return (deal.Pickup1 + deal.Pickup2).toDouble();
    return (deal.*amountOf(figure, activeSide(deal))).toDouble();
}

/// The first pickup takes the change; the second goes only when the total no longer exceeds it.
void writePickups(Currency total, Deal& deal) {
    if (total <= deal.Pickup2) deal.Pickup2 = 0_money;
    deal.Pickup1 = total - deal.Pickup2;
}

/// Writes the figure back into the deal.
void VarList1(RollFigure figure, double value, Deal& deal) {
    if (figure == RollFigure::Pickups) {
        writePickups(Currency::fromDouble(value), deal);
    } else if (figure != RollFigure::Rate) {
        deal.*amountOf(figure, activeSide(deal)) = Currency::fromDouble(value);
    } else if (deal.LseMode) {
        deal.LseRate = lessorQuotesPercent(deal) ? value : moneyFactorOf(value);
    } else {
        deal.Apr = toSingle(value);
    }
}

class Roll {
public:
    Roll(const Deal& deal, RollFigure figure, Currency target, const TrialPricing& price)
        : deal_(deal),
          figure_(figure),
          target_(target),
          price_(price),
          agreedPrice_(deal.CashPrice),
          value_(VarList(figure, deal)) {}

    std::optional<Deal> run() {
        const auto steps = isRate() ? std::span<const double>(rateSteps) : moneySteps;
        for (const double step : steps) {
            if (!crossTarget(step, step == steps.front())) return std::nullopt;
            if (isCloseEnough()) return deal_;
        }
        // The customer is never quoted more than was asked for, except where only the rate can move.
        while (!isRate() && excess() > 0_money) {
            if (!tryValue(value_ + loweringDirection() * oneCent)) return std::nullopt;
        }
        return deal_;
    }

private:
    bool isRate() const { return figure_ == RollFigure::Rate; }
    Currency excess() const { return deal_.*activeSide(deal_).Payment - target_; }
    bool isCloseEnough() const { return isRate() ? excess() == 0_money : -halfCent < excess() && excess() < halfCent; }

    /// Which way the figure moves to lower the payment.
    int loweringDirection() const {
        using enum RollFigure;
        return figure_ == TradeAllowance || figure_ == CashDown || figure_ == Pickups ? 1 : -1;
    }

    /// Less than a cent too much moves nothing, unless that fraction is the payment's own: some lessors' payments keep
    /// four decimals, and would stall just above any target.
    int wantedLowering() const {
        const bool fractionCounts = target_ == target_.cutToCents() && !isCloseEnough();
        return signOf(fractionCounts ? excess() : excess().cutToCents());
    }

    /// Steps until the payment has met or passed the target. False: it never will.
    bool crossTarget(double step, bool coarsest) {
        const int side = signOf(excess());
        do {
            const double figureBefore = VarList(figure_, deal_);
            const Currency excessBefore = excess();
            if (!tryValue(cutToHundredths(value_ + step * wantedLowering() * loweringDirection()))) return false;
            if (isCloseEnough()) return true;
            if (coarsest && excess() == excessBefore && VarList(figure_, deal_) != figureBefore) return false;
        } while (signOf(excess()) == side);
        return true;
    }

    /// Pricing at 0 % raises the cash price by cents until the payments come out even. Those cents must neither pile up
    /// from step to step, nor undo each small step of the price itself.
    bool tryValue(double value) {
        if (++recalculations_ > mostRecalculations) return false;
        const double figureBefore = VarList(figure_, deal_);
        deal_.CashPrice = agreedPrice_;
        VarList1(figure_, value, deal_);
        price_(deal_);
        const double figureAfter = VarList(figure_, deal_);
        value_ = figureAfter == figureBefore ? value : figureAfter;
        return true;
    }

    Deal deal_;
    const RollFigure figure_;
    const Currency target_;
    const TrialPricing& price_;
    const Currency agreedPrice_;
    double value_;
    int recalculations_ = 0;
};

}  // namespace

std::optional<Deal> RollCalc(const Deal& deal, RollFigure figure, Currency target, const TrialPricing& price) {
    return Roll(deal, figure, target, price).run();
}

std::vector<int> boxesOf(RollFigure figure, const Deal& deal) {
    const auto either = [&](int retail, int lease) { return std::vector{deal.LseMode ? lease : retail}; };
    switch (figure) {
        case RollFigure::Price: return either(retail_box::CashPrice, lease_box::CapCost);
        case RollFigure::TradeAllowance: return either(retail_box::TradeAllow, lease_box::TradeAllow);
        case RollFigure::CashDown: return either(retail_box::CashDown, lease_box::CashDown);
        case RollFigure::ServiceContract: return either(retail_box::SrvCnt, lease_box::SrvCnt);
        case RollFigure::Rate: return either(retail_box::Apr, lease_box::Rate);
        case RollFigure::Pickups: break;
    }
    return {retail_box::Pickup1, retail_box::Pickup2};
}

}  // namespace office::kesta

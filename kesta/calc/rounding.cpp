#include "kesta/calc/rounding.h"

#include <cmath>

namespace office::kesta {

Currency cutToCents(double value) {
    return Currency::fromDouble(std::floor(100 * value) / 100);
}

Currency roundedToCents(double value) {
    return Currency::fromDouble(std::floor(100 * value + 0.5) / 100);
}

Currency percentOf(Currency amount, double percent) {
    return Currency::fromDouble(amount.toDouble() * (percent / 100));
}

Currency shareCutToCents(Currency amount, int count) {
    return 0.01_money * divideDown(amount.units(), Currency::unitsPerCent * count);
}

Currency shareRoundedToCents(Currency amount, int count) {
    return shareCutToCents(amount + 0.005_money * count, count);
}

std::int64_t quotientRounded(Currency dividend, Currency divisor) {
    return divideDown((2 * dividend + divisor).units(), (2 * divisor).units());
}

}  // namespace office::kesta

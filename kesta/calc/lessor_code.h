#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace office::kesta {

/// How a lessor lets a trade-in reduce the lease's sales tax.
enum class TaxCredit {
    None,
    /// Every month's tax is lowered alike.
    Spread = 1,
    /// The tax on the trade pays the first months' taxes.
    MonthsOfTax = 2,
    /// As many months are free of tax as the trade is worth in payments.
    MonthsOfPayments = 3,
};

/// What the pricing reads, by character position, from a lessor's calculation code.
class LessorCode {
public:
    explicit LessorCode(std::string_view code) : code_(code) {}

    bool hasRules(std::string_view ruleSet) const { return left(code_, 3) == ruleSet; }
    bool chargesDemoMiles() const { return mid(code_, 5, 1) != "N"; }

    TaxCredit taxCredit() const {
        const Integer method = toInteger(Val(mid(code_, 6, 1)));
        return method <= static_cast<int>(TaxCredit::MonthsOfPayments) ? TaxCredit{method} : TaxCredit::None;
    }

    /// The security deposit is a multiple of this; 0 means no deposit.
    Integer depositMultiple() const { return toInteger(Val(right(code_, 2))); }

private:
    std::string code_;
};

}  // namespace office::kesta

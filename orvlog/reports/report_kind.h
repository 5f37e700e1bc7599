#pragma once

namespace office::orvlog {

/// In the order of the Reports menu.
enum class ReportKind {
    KSLog = 1,
    Summary,
    GrossSales,
    Commissions,
    Names,
    Letters,
    Anniversaries,
    Birthdays,
    ServiceContracts,
    Models,
};

enum class LetterKind { DealershipThanks, SalespersonThanks, ServiceFollowUp };

}  // namespace office::orvlog

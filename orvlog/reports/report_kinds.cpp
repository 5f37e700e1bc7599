#include "orvlog/reports/report_kinds.h"

#include <algorithm>

#include "orvlog/reports/commissions.h"
#include "orvlog/reports/customer_lists.h"
#include "orvlog/reports/gross_sales.h"
#include "orvlog/reports/ks_log.h"
#include "orvlog/reports/summary.h"
#include "platform/runtime/error.h"

namespace office::orvlog {
namespace {

constexpr char anyListError[] = "REPORT - PRINT ANY RPT";

constexpr ReportDefinition definitions[] = {
    {ReportKind::KSLog, "REPORT - F&I LOG", "F & I    L O G", DoKSLog, PrintKSLog, "KSLogRpt.DOC",
     "REPORT - PRINT KSLOG"},
    {ReportKind::Summary, "REPORT - SUMMARY ANALYSIS", "S U M M A R Y   A N A L Y S I S", DoSummary, PrintSummary,
     "SumRpt.DOC", "REPORT - PRINT SUMMARY"},
    {ReportKind::GrossSales, "REPORT - GROSS SALES", "G R O S S    S A L E S    R E P O R T", DoGrossSale, PrintGSR,
     "GSRpt.DOC", "REPORT - PRINT GSR"},
    {ReportKind::Commissions, "REPORT - COMMISSION REPORT", "C O M M I S S I O N    R E P O R T", DoCommRpt, PrintComm,
     "CommRpt.DOC", "REPORT - PRINT COMM"},
    {ReportKind::Names, "REPORT - CUSTOMER FILE", "C U S T O M E R    F I L E", DoCustFile, PrintAnyRpt, "NameRpt.DOC",
     anyListError},
    {ReportKind::Anniversaries, "REPORT - PURCHASE ANNIVERSARY", "P U R C H A S E    A N N I V E R S A R Y", DoAnnv_DOB,
     PrintAnyRpt, "AnnvRpt.DOC", anyListError},
    {ReportKind::Birthdays, "REPORT - BIRTH DATE", "B I R T H    D A T E", DoAnnv_DOB, PrintAnyRpt, "BirthRpt.DOC",
     anyListError},
    {ReportKind::ServiceContracts, "REPORT - SERVICE CONTRACT FOLLOW UP",
     "S E R V I C E    C O N T R A C T    F O L L O W    U P", DoSrvCnt, PrintAnyRpt, "SrvCRpt.DOC", anyListError},
    {ReportKind::Models, "REPORT - MODEL", "M O D E L    R E P O R T", DoModel, PrintAnyRpt, "ModelRpt.DOC",
     anyListError},
};

}  // namespace

const ReportDefinition& definitionOf(ReportKind kind) {
    const auto* definition = std::ranges::find(definitions, kind, &ReportDefinition::kind);
    if (definition == std::end(definitions)) throw RuntimeError(ErrorCode::InvalidArgument);
    return *definition;
}

}  // namespace office::orvlog

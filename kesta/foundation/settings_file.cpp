#include "kesta/foundation/settings_file.h"

#include "platform/files/file_system.h"
#include "platform/files/record_layout.h"

namespace office::kesta {
namespace {

/// A cost line's rows, which the file holds as two items: the first row and the last. A const text can only be
/// written.
template <typename Text>
struct RowRange {
    Text& range;

    void read(ItemReader& file) const {
        range = file.text();
        range += file.text();
    }
    void write(QuotedWriter& file) const { file.text(left(range, 2)).text(right(range, 2)); }
};
template <typename Text>
RowRange(Text&) -> RowRange<Text>;

/// The layout of the file, which both the reader and the writer walk, the writer on const settings. Earlier versions
/// wrote shorter files, which end where a later group begins.
void walkSettings(auto& settings, auto& file) {
    file.items(settings.OptAdmin, settings.OptGAP, settings.OptConsign, settings.OptRV, settings.OptRVLength,
               settings.OptRebate, settings.OptLuxTax, settings.LuxTaxText, settings.OptPropIns, settings.PropInsDesc,
               settings.OptAHJoint, settings.OptAH14R, settings.OptAH30E, settings.OptAH7R, settings.OptBalloon,
               settings.OptVehSale2, settings.OptLseStd, settings.OptLseFord, settings.OptLseGmac);
    const auto addOnTables = {&settings.DefAdd, &settings.DefLseAdd};
    const auto costLineTables = {&settings.RcpLines, &settings.LseRcpLines};
    for (auto* rows : addOnTables) {
        for (auto& row : *rows) file.items(row.Desc, row.Lock);
    }
    for (auto* lines : costLineTables) {
        for (auto& line : *lines) file.items(RowRange{line.Range}, line.Title);
    }
    file.items(settings.DefTerm, settings.DefPmtDays, settings.DefLFCd, settings.DefAHCd, settings.DefLseTerm,
               settings.DefLseLFCd, settings.DefLseAHCd, settings.PrtType, settings.PrtType2, settings.DefTaxRate);
    file.laterGroup().items(settings.OptPKExpt);
    file.laterGroup().items(settings.DefAdmin, settings.DefPack);
    file.laterGroup().items(settings.OptPrtBoth);
    file.laterGroup().items(settings.OptAHExtDays);
    file.laterGroup().items(settings.OptASMComm);
    file.endLine();

    file.laterGroup().items(settings.DefSrvCnt, settings.DefRegTitle);
    for (auto* lines : costLineTables) {
        for (auto& line : *lines) file.items(line.DefCost);
    }
    file.items(settings.DefGAP, settings.DefSrvCost, settings.OptTaxSrv);
    for (auto* rows : addOnTables) {
        for (auto& row : *rows) file.items(row.Amt);
    }
    file.laterGroup().items(settings.OptMailAdr);
    file.endLine();
}

/// A row is locked exactly when it has a description, whatever the file says.
void lockDescribedRows(DefaultAddOns& rows) {
    for (DefaultAddOn& row : rows) row.Lock = !isBlank(row.Desc);
}

}  // namespace

Settings loadSettings(SkippedSteps& skipped) {
    Settings settings;
    skipped.attempt([&] {
        ItemReader file = ItemReader::open(settingsFile);
        LayoutReader reader(file, [&skipped](const auto& readItem, bool) { skipped.attempt(readItem); });
        walkSettings(settings, reader);
        lockDescribedRows(settings.DefAdd);
        lockDescribedRows(settings.DefLseAdd);
        splitLuxTaxText(settings);
    });
    return settings;
}

void saveSettings(const Settings& settings) {
    LayoutWriter file;
    walkSettings(settings, file);
    replaceFile(settingsFile, file.content());
}

}  // namespace office::kesta

#include "kesta/foundation/settings_file.h"

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"

namespace office::kesta {
namespace {

/// The layout of the file, which both the reader and the writer walk. Earlier versions wrote shorter files, which
/// end at one of the places marked mayEndHere.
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
        for (auto& line : *lines) file.halves(line.Range).items(line.Title);
    }
    file.items(settings.DefTerm, settings.DefPmtDays, settings.DefLFCd, settings.DefAHCd, settings.DefLseTerm,
               settings.DefLseLFCd, settings.DefLseAHCd, settings.PrtType, settings.PrtType2, settings.DefTaxRate);
    file.mayEndHere().items(settings.OptPKExpt);
    file.mayEndHere().items(settings.DefAdmin, settings.DefPack);
    file.mayEndHere().items(settings.OptPrtBoth);
    file.mayEndHere().items(settings.OptAHExtDays);
    file.mayEndHere().items(settings.OptASMComm);
    file.endLine();

    file.mayEndHere().items(settings.DefSrvCnt, settings.DefRegTitle);
    for (auto* lines : costLineTables) {
        for (auto& line : *lines) file.items(line.DefCost);
    }
    file.items(settings.DefGAP, settings.DefSrvCost, settings.OptTaxSrv);
    for (auto* rows : addOnTables) {
        for (auto& row : *rows) file.items(row.Amt);
    }
    file.mayEndHere().items(settings.OptMailAdr);
    file.endLine();
}

class SettingsReader {
public:
    explicit SettingsReader(SkippedSteps& skipped) : file_(ItemReader::open(settingsFile)), skipped_(skipped) {}

    void items(auto&... values) { (item(values), ...); }

    SettingsReader& halves(std::string& range) {
        std::string lastRow;
        items(range, lastRow);
        range += lastRow;
        return *this;
    }

    SettingsReader& mayEndHere() {
        ended_ = file_.atEnd();
        return *this;
    }

    /// A line end separates items as a comma does.
    void endLine() {}

private:
    void item(auto& value) {
        if (!ended_) skipped_.attempt([&] { file_.read(value); });
    }

    ItemReader file_;
    SkippedSteps& skipped_;
    bool ended_ = false;
};

class SettingsWriter {
public:
    void items(const auto&... values) { (item(values), ...); }

    SettingsWriter& halves(const std::string& range) {
        items(left(range, 2), right(range, 2));
        return *this;
    }

    SettingsWriter& mayEndHere() { return *this; }
    void endLine() { file_.endLine(); }

    const std::string& content() const { return file_.content(); }

private:
    void item(const std::string& text) { file_.text(text); }
    void item(bool flag) { file_.flag(flag); }
    void item(Integer number) { file_.number(number); }
    void item(Currency amount) { file_.number(amount); }

    QuotedWriter file_;
};

/// A row is locked exactly when it has a description, whatever the file says.
void lockDescribedRows(DefaultAddOns& rows) {
    for (DefaultAddOn& row : rows) row.Lock = !isBlank(row.Desc);
}

}  // namespace

Settings loadSettings(SkippedSteps& skipped) {
    Settings settings;
    skipped.attempt([&] {
        SettingsReader file(skipped);
        walkSettings(settings, file);
        lockDescribedRows(settings.DefAdd);
        lockDescribedRows(settings.DefLseAdd);
        splitLuxTaxText(settings);
    });
    return settings;
}

void saveSettings(const Settings& settings) {
    SettingsWriter file;
    walkSettings(settings, file);
    replaceFile(settingsFile, file.content());
}

}  // namespace office::kesta

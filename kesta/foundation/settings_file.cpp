#include "kesta/foundation/settings_file.h"

#include <algorithm>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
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
    void read(auto& file) const {
        std::string first, last;
        file.items(first, last);
        range = first + last;
    }
    void write(QuotedWriter& file) const { file.text(left(range, 2)).text(right(range, 2)); }
};
template <typename Text>
RowRange(Text&) -> RowRange<Text>;

/// Reads the settings in the file's order until an item does not hold its value: an item that is no value of its kind
/// (a comma missing joins two items into one) or a file cut off inside a group. Read one place off, every later setting
/// would take its neighbour's value; so from that item on, all keep the values that they had, and the item is named by
/// its place in the file. A file may end where a later group begins, as older versions wrote it.
class SettingsReader {
public:
    SettingsReader(ItemReader& file, std::string_view name) : file_(file), name_(name) {}

    template <typename... Values>
    SettingsReader& items(Values&&... values) {
        (item(values), ...);
        return *this;
    }

    SettingsReader& laterGroup() {
        ended_ = ended_ || file_.onlyBlankLinesLeft();
        return *this;
    }

    /// A line end separates items as a comma does.
    SettingsReader& endLine() { return *this; }

    bool isDamaged() const { return damage_.has_value(); }
    /// Raises once the reading has met an item without its value.
    void raiseDamage() const {
        if (damage_) throw RuntimeError(*damage_);
    }

private:
    template <typename Value>
    void item(Value& value) {
        if (ended_ || damage_) return;
        if constexpr (CustomItem<Value>) {
            value.read(*this);
        } else {
            // A file cut off inside a group ends where its next item would be.
            const bool cutOff = file_.onlyBlankLinesLeft();
            if (file_.atLineStart() && itemsRead_ > 0 && !cutOff) {
                ++line_;
                itemInLine_ = 0;
            }
            ++itemsRead_;
            ++itemInLine_;
            if (cutOff || failureOf([&] { read(value); })) noteDamage();
        }
    }

    // Each item must be of its kind as a whole, for one that takes in its neighbour is where a comma went missing.
    void read(std::string& text) {
        const std::string item = file_.item();
        const bool quoted = item.size() >= 2 && item.front() == '"' && item.find('"', 1) == item.size() - 1;
        if (!item.empty() && !quoted) throw RuntimeError(ErrorCode::TypeMismatch, name_);
        text = quoted ? item.substr(1, item.size() - 2) : "";
    }
    void read(bool& flag) { flag = ItemReader(unquoted(), name_).flag(); }
    void read(Integer& number) { number = toInteger(numberItem()); }
    void read(Currency& amount) { amount = Currency::fromDouble(numberItem()); }

    std::string unquoted() {
        std::string item = file_.item();
        if (contains(item, "\"")) throw RuntimeError(ErrorCode::TypeMismatch, name_);
        return item;
    }
    /// A number or nothing, which is 0.
    double numberItem() {
        const std::string item = unquoted();
        if (item.empty()) return 0;
        if (const auto number = parseNumber(item)) return *number;
        throw RuntimeError(ErrorCode::TypeMismatch, name_);
    }

    void noteDamage() {
        damage_ = RuntimeError(static_cast<int>(ErrorCode::TypeMismatch),
                               "Item " + std::to_string(itemInLine_) + " of line " + std::to_string(line_) + " of " +
                                   fileNameOf(name_) +
                                   " does not hold its value.\r\rFrom that item on, the settings are those of a new "
                                   "office. The configuration window (Ctrl+Alt+=) shows them, and its OK saves them.");
    }

    ItemReader& file_;
    std::string_view name_;
    int itemsRead_ = 0;
    int line_ = 1;
    int itemInLine_ = 0;
    bool ended_ = false;
    std::optional<RuntimeError> damage_;
};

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

/// Whether the file's lines hold as many items as the desk or one of its older versions writes: one line that ends
/// where a later group begins, or all the items on two lines or one. A file with one item fewer on a line than the
/// desk writes (a comma missing) does not hold its count, though an older file could end there.
bool holdsItsCount(const std::string& content) {
    constexpr std::size_t firstLine = 117, secondLine = 44;
    static const std::vector<std::vector<std::size_t>> shapes = {
        {111}, {112}, {114}, {115}, {116}, {firstLine}, {firstLine, secondLine}, {firstLine + secondLine},
    };
    ItemReader file(content, settingsFile);
    std::vector<std::size_t> lines;
    const auto counted = failureOf([&] {
        while (!file.onlyBlankLinesLeft()) {
            if (file.atLineStart()) lines.push_back(0);
            file.item();
            ++lines.back();
        }
    });
    return !counted && std::ranges::find(shapes, lines) != shapes.end();
}

/// What can be read of the file. Where a value went missing, the reading ends at the item that shows it, and the
/// failure says so. A file that holds its count of items has no value missing: an item in it that is not of its kind
/// keeps its setting off, 0 or empty, and the rest are read.
void readSettings(const std::string& content, Settings& settings, SkippedSteps& skipped) {
    settings = builtInSettings();
    ItemReader file(content, settingsFile);
    SettingsReader untilDamage(file, settingsFile);
    walkSettings(settings, untilDamage);
    if (untilDamage.isDamaged() && holdsItsCount(content)) {
        settings = {};
        ItemReader again(content, settingsFile);
        LayoutReader reader(again, [&skipped](const auto& readItem, bool) { skipped.attempt(readItem); });
        walkSettings(settings, reader);
    } else {
        skipped.attempt([&] { untilDamage.raiseDamage(); });
    }
    lockDescribedRows(settings.DefAdd);
    lockDescribedRows(settings.DefLseAdd);
    skipped.attempt([&] { splitLuxTaxText(settings); });
}

std::string contentOf(const Settings& settings) {
    LayoutWriter file;
    walkSettings(settings, file);
    return file.content();
}

}  // namespace

Settings loadSettings(SkippedSteps& skipped) {
    Settings settings;
    std::string content;
    if (skipped.attempt([&] { content = readFile(settingsFile); })) readSettings(content, settings, skipped);
    return settings;
}

SettingsOnFile readSettingsFile(const Settings& withoutFile, SkippedSteps& skipped) {
    SettingsOnFile onFile{.content = readFileIfAny(settingsFile), .settings = withoutFile};
    if (onFile.content) readSettings(*onFile.content, onFile.settings, skipped);
    return onFile;
}

void saveSettings(const Settings& settings) {
    replaceFile(settingsFile, contentOf(settings));
}

bool saveSettingsOver(const FileContent& shown, const Settings& settings) {
    return replaceFileIfUnchanged(settingsFile, contentOf(settings), shown);
}

}  // namespace office::kesta

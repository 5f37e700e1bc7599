#include "kesta/misc/configuration.h"

#include "kesta/foundation/deal_side.h"
#include "kesta/worksheet/start_up.h"
#include "platform/runtime/picture.h"

namespace office::kesta {
namespace {

constexpr std::size_t halfWidth = 2;
constexpr char gapMark[] = "G";

std::string withAnyDecimals(const Decimal& number, std::string_view wholePicture) {
    const std::string plain = plainText(number);
    return contains(plain, ".") ? plain : Format(number, wholePicture);
}

std::string halfFor(std::string_view text) {
    if (trimRight(text) == gapMark) return gapMark;
    return Val(text) > 0 ? Format(Val(text), "00") : "";
}

}  // namespace

std::string settingText(const Settings& settings, TypedSetting setting) {
    if (const auto* whole = std::get_if<Integer Settings::*>(&setting)) return plainText(settings.**whole);
    if (const auto* amount = std::get_if<Currency Settings::*>(&setting)) return plainText(settings.**amount);
    return settings.*std::get<std::string Settings::*>(setting);
}

void storeSetting(Settings& settings, TypedSetting setting, std::string_view text) {
    if (const auto* whole = std::get_if<Integer Settings::*>(&setting)) {
        settings.** whole = toInteger(Val(text));
    } else if (const auto* amount = std::get_if<Currency Settings::*>(&setting)) {
        settings.** amount = Currency::fromText(text);
    } else {
        settings.*std::get<std::string Settings::*>(setting) = text;
    }
}

std::string luxuryTaxText(const Settings& settings) {
    return withAnyDecimals(settings.LuxTaxAmt, "####0") + "/" + withAnyDecimals(settings.LuxTaxRate, "00");
}

std::string rangeEndText(std::string_view range, RangeEnd end) {
    const std::string half = end == RangeEnd::First ? left(range, halfWidth) : right(range, halfWidth);
    return contains(half, gapMark) ? gapMark : trimRight(half);
}

std::optional<std::string> rangeEndRefusal(std::string_view text) {
    const std::string half = halfFor(text);
    if (isBlank(text) || half == gapMark) return std::nullopt;
    const double row = Val(half);
    if (row >= 1 && row <= addOnRowCount) return std::nullopt;
    return "EXTRA NUMBER MUST BE FROM 1 TO " + std::to_string(addOnRowCount) + ", OR G FOR GAP INS.";
}

void storeRangeEnd(std::string& range, RangeEnd end, std::string_view text) {
    range = alignLeft(range, 2 * halfWidth);
    range.replace(end == RangeEnd::First ? 0 : halfWidth, halfWidth, alignLeft(halfFor(text), halfWidth));
}

void takeNewDefaults(Deal& deal, const Settings& settings, SkippedSteps& steps) {
    for (const DealSide* side : {&retailSide, &leaseSide}) {
        // A fee that the worksheet does not show must not be financed.
        deal.*side->AdminFee = settings.OptAdmin ? settings.DefAdmin : Currency();
        deal.*side->SrvCnt = settings.DefSrvCnt;
        deal.*side->LicFees = settings.DefRegTitle;
        deal.*side->GAPAmt = settings.DefGAP;
        (deal.*side->Recap).SrvCost = settings.DefSrvCost;
        steps.attempt([&] { (deal.*side->Recap).Pack = Currency::fromText(settings.DefPack); });
    }
    deal.TaxRate = deal.LseTaxRate = toSingle(settings.DefTaxRate.toDouble());
    UpdateExtras(deal, settings);
}

}  // namespace office::kesta

#include "veq/exchange/record_layout.h"

#include "platform/files/paths.h"
#include "platform/runtime/text.h"
#include "platform/system/process.h"

namespace office::veq {
namespace {

// clang-format off
constexpr Column columns[] = {
    {"Status", 1}, {"StkNbr", 8}, {"Year", 2, Form::Year}, {"Make", 10}, {"Model", 8}, {"Body", 7}, {"Color", 10},
    {"NoCyl", 2}, {"Odom", 8}, {"SerialNo", 18}, {"License", 8}, {"LicST", 2}, {"LicExp", 8, Form::LicenseDate},
    {"Price", 10, Form::Amount}, {"Invoice", 10, Form::Amount}, {.field = "Discription", .width = 30, .webWidth = 256},
    {"COMMENT", 30}, {"DateIn", 8, Form::StockDate}, {"CoachNbr", 18},

    {"PurFrom", 20}, {"IgnKey", 6}, {"DckKey", 6}, {"StickerPr", 10, Form::Amount}, {"MarkUp", 10, Form::Amount},
    {"Desc1", 15}, {"Desc2", 15}, {"Desc3", 15}, {"Desc4", 15}, {"Add1", 270},
    {"Engine", 6}, {"Trans", 6}, {"Air", 3}, {"Trim", 8},
    {"Desc5", 15}, {"Desc6", 15}, {"Desc7", 15}, {"Desc8", 15}, {"Desc9", 15}, {"Desc10", 15}, {"Add2", 270},
};
// clang-format on
constexpr std::size_t exportedCount = 19;

std::string deskFolder() {
    std::string drive = environmentValue("KSDRV");
    if (drive.empty()) drive = officeDrive;
    if (!contains(drive, ":")) drive += ':';
    return drive + "\\KS\\";
}

}  // namespace

std::span<const Column> exportedColumns() {
    return allColumns().first(exportedCount);
}

std::span<const Column> allColumns() {
    return columns;
}

std::size_t widthIn(OldFormat format, const Column& column) {
    return format == OldFormat::Web ? column.webWidth : column.width;
}

std::size_t recordLength(OldFormat format) {
    std::size_t length = std::string_view(lineEnd).size();
    for (const Column& column : columns) length += widthIn(format, column);
    return length;
}

std::string oldFormatPath(OldFormat format) {
    return deskFolder() + (format == OldFormat::Web ? "VEQ_WB.DBF" : "VEQ_DB.DBF");
}

std::string oldFormatIndexPath() {
    return deskFolder() + "VEQ_STK.NDX";
}

}  // namespace office::veq

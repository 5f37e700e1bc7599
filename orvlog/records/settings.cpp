#include "orvlog/records/settings.h"

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"
#include "platform/runtime/error.h"

namespace office::orvlog {

void readSettings(Settings& settings) {
    if (!ExistFile(settingsFile)) return;
    auto file = ItemReader::open(settingsFile);
    file.read(settings.DlrName);
    file.text();  // Reserved.

    // Older files end here. A flag that is missing or cannot be understood is off.
    settings.asksForPassword = false;
    failureOf([&] { file.read(settings.asksForPassword); });
}

void writeSettings(const Settings& settings) {
    QuotedWriter file;
    file.text(settings.DlrName).text("").text(settings.asksForPassword ? "True" : "False").endLine();
    replaceFile(settingsFile, file.content());
}

std::string dealerNameFrom(std::string_view typed) {
    return isBlank(typed) ? defaultDealerName : trimRight(typed);
}

}  // namespace office::orvlog

#include "orvlog/records/settings.h"

#include "platform/files/file_system.h"
#include "platform/files/record_layout.h"
#include "platform/runtime/error.h"

namespace office::orvlog {
namespace {

/// The layout of the file, which both the reader and the writer walk, the writer on const settings. Older files end
/// before the password flag.
void walkSettings(auto& settings, auto& file) {
    std::string reserved;
    file.items(settings.DlrName, reserved);
    file.laterGroup().items(FlagWord{settings.asksForPassword});
    file.endLine();
}

}  // namespace

void readSettings(Settings& settings) {
    if (!ExistFile(settingsFile)) return;
    auto file = ItemReader::open(settingsFile);
    // A flag that is missing or cannot be understood is off; the dealer's name must be there.
    settings.asksForPassword = false;
    LayoutReader reader(file, [](const auto& readItem, bool inLaterGroup) {
        if (inLaterGroup) {
            failureOf(readItem);
        } else {
            readItem();
        }
    });
    walkSettings(settings, reader);
}

void writeSettings(const Settings& settings) {
    LayoutWriter file;
    walkSettings(settings, file);
    replaceFile(settingsFile, file.content());
}

std::string dealerNameFrom(std::string_view typed) {
    return isBlank(typed) ? defaultDealerName : trimRight(typed);
}

}  // namespace office::orvlog

#include "common/startup_password.h"

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "platform/system/secrets.h"

namespace office {

StartupPassword::StartupPassword(std::string_view officeFolder) : path_(joinPath(officeFolder, "STARTUP.PWD")) {}

bool StartupPassword::isSet() const {
    return ExistFile(path_) && !storedHash().empty();
}

bool StartupPassword::accepts(std::string_view entry) const {
    return !entry.empty() && isSet() && passwordMatches(upper(entry), storedHash());
}

void StartupPassword::set(std::string_view password) const {
    if (password.empty()) throw RuntimeError(ErrorCode::InvalidArgument, "the password is empty");
    replaceFile(path_, hashPassword(upper(password)) + lineEnd);
}

std::string StartupPassword::storedHash() const {
    ItemReader file = ItemReader::open(path_);
    return file.atEnd() ? std::string() : file.line();
}

}  // namespace office

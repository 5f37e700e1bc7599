#include "kesta/storage/deal_name.h"

#include <algorithm>

#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/runtime/text.h"

namespace office::kesta {
namespace {

std::string extensionOf(DealStatus status) {
    return "." + letterOf(status);
}

}  // namespace

std::string letterOf(DealStatus status) {
    return {static_cast<char>(status)};
}

std::string patternOf(DealStatus status) {
    return "*" + extensionOf(status);
}

std::optional<DealName> DealName::ofFile(std::string_view folder, std::string_view fileName) {
    for (const DealStatus status : statuses) {
        if (matchesPattern(fileName, patternOf(status)))
            return DealName{std::string(folder), left(fileName, fileName.rfind('.')), status};
    }
    return std::nullopt;
}

DealName DealName::typed(std::string_view folder, std::string_view text, DealStatus status) {
    const std::string name = trimRight(text);
    return ofFile(folder, name).value_or(DealName{std::string(folder), name, status});
}

std::string DealName::path() const {
    return folder + stockNumber + extensionOf(status);
}

bool DealName::isValid() const {
    return !isBlank(stockNumber) && isSafeInFileName(stockNumber, extensionOf(status));
}

bool DealName::exists() const {
    return isValid() && ExistFile(path());
}

bool DealName::existsWithAnyStatus() const {
    return std::ranges::any_of(statuses, [this](DealStatus any) { return with(any).exists(); });
}

bool namesFile(std::string_view path, std::string_view file) {
    return ExistFile(path) && nativePath(fullPath(path)) == nativePath(fullPath(file));
}

}  // namespace office::kesta

#include "veq/reports/sort_code.h"

#include <algorithm>

#include "platform/files/file_system.h"
#include "platform/files/item_reader.h"
#include "platform/runtime/text.h"

namespace office::veq {
namespace {

const Order sortFields = {
    {"StkNbr"}, {"Year"}, {"Make"}, {"Model"}, {"Body"}, {.field = "DateIn", .asDate = true}, {"SerialNo"},
};

}  // namespace

std::optional<Order> CheckSortCode(std::string_view SortCd) {
    if (isBlank(SortCd)) return std::nullopt;
    Order order;
    for (const std::string& item : split(trimRight(SortCd), ',')) {
        const auto named = [&](const SortKey& key) { return equalIgnoringCase(key.field, trimLeft(item)); };
        const auto key = std::ranges::find_if(sortFields, named);
        if (key == sortFields.end()) return std::nullopt;
        order.push_back(*key);
    }
    return order;
}

std::string loadSortCode() {
    return trimRight(ItemReader::open(sortCodeFile).line());
}

void saveSortCode(std::string_view SortCd) {
    replaceFile(sortCodeFile, std::string(SortCd) + lineEnd);
}

}  // namespace office::veq

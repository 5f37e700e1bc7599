#include "veq/exchange/vehicle_rows.h"

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/picture.h"

namespace office::veq {

std::string amountText(std::string_view text) {
    return Format(Val(text), moneyPicture);
}

void store(Row& vehicle, std::string_view field, std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const std::size_t size = vehicle.table().field(field).size;
    vehicle.set(field, size > 0 ? text.substr(0, size) : text);
}

Condition withStockNumber(std::string_view stockNumber) {
    return {"StkNbr", Is::Equal, stockNumber};
}

void writeInBatches(Database& inventory, const std::function<bool()>& more, const std::function<void()>& writeNext,
                    const std::function<void()>& stored) {
    constexpr int rowsPerBatch = 1000;
    while (more()) {
        SkippedSteps rows;
        inventory.batch([&] {
            rows.attempt([&] {
                for (int count = 0; count < rowsPerBatch && more(); ++count) writeNext();
            });
        });
        if (stored) stored();
        rows.raiseLastFailure();
    }
}

}  // namespace office::veq

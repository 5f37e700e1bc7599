#include "kesta/tabs/typed_fields.h"

#include "common/dates.h"
#include "common/vin.h"

namespace office::kesta {

std::string completedDate(std::string_view typed, Messages& messages, Century century) {
    return isBlank(typed) ? "" : FixDate(trimRight(typed), Program::Kesta, messages, century);
}

void storeBirthDate(PartyBlock& party, std::string_view typed, std::string_view runDate, Messages& messages) {
    party.DOB = completedDate(typed, messages, Century::Past);
    party.Age = toInteger(AgeCalc(party.DOB, runDate, messages));
}

void copyHousehold(const PartyBlock& buyer, PartyBlock& other) {
    for (const auto field : {&PartyBlock::LName, &PartyBlock::Adr, &PartyBlock::City, &PartyBlock::State,
                             &PartyBlock::Zip, &PartyBlock::ZipExt, &PartyBlock::County, &PartyBlock::Phone}) {
        other.*field = buyer.*field;
    }
}

void storeVehicleField(VehicleSlot& vehicle, std::string VehicleSlot::*field, std::string_view typed,
                       Messages& messages) {
    std::string& value = vehicle.*field = trimRight(typed);
    if (value.empty()) return;
    if (field == &VehicleSlot::Year) value = fixYear(value);
    if (field == &VehicleSlot::LicExp) value = completedDate(value, messages);
    if (field == &VehicleSlot::SerialNo) CheckVin(value, messages);
}

}  // namespace office::kesta

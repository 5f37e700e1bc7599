#include "kesta/posting/new_row.h"

namespace office::kesta {

bool addUnlessPresent(std::string_view file, const Row& row, const std::string& keyField) {
    Database database(file, row.table());
    bool isNew = false;
    database.batch([&] {
        isNew = database.count(Condition{keyField, Is::Equal, row[keyField]}) == 0;
        if (isNew) database.insert(row);
    });
    return isNew;
}

}  // namespace office::kesta

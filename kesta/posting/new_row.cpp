#include "kesta/posting/new_row.h"

namespace office::kesta {

bool addUnlessPresent(std::string_view file, const Row& row, const std::string& keyField,
                      const std::function<void()>& alongside) {
    Database database(file, row.table());
    bool isNew = false;
    const auto add = [&] {
        isNew = database.count(Condition{keyField, Is::Equal, row[keyField]}) == 0;
        if (!isNew) return;
        database.insert(row);
        if (alongside) alongside();
    };
    alongside ? database.batchAlone(add) : database.batch(add);
    return isNew;
}

bool isPresent(std::string_view file, const Table& table, const std::string& keyField, const Value& key) {
    return Database(file, table).count(Condition{keyField, Is::Equal, key}) > 0;
}

}  // namespace office::kesta

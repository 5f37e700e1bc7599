#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/database/database.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "tests/support/other_process.h"
#include "tests/support/scratch_office.h"

namespace office {

inline const Table sales("Sales",
                         {{"Stock", FieldType::Text, 8, EmptyText::Refused},
                          {"Buyer", FieldType::Text, 10},
                          {"Plate", FieldType::Text, 8},
                          {"Notes", FieldType::Memo},
                          {"Price", FieldType::Money},
                          {"Sold", FieldType::Date},
                          {"Paid", FieldType::YesNo}},
                         {{"Stock", IndexKind::Primary}, {"Buyer"}, {"Plate", IndexKind::Unique}});

inline constexpr char salesPath[] = ".\\SALES.MDB";

inline Row sale(const Value& stock, const Value& buyer = {}) {
    return Row(sales).set("Stock", stock).set("Buyer", buyer);
}

inline Condition stockIs(const std::string& stock) {
    return {"Stock", Is::Equal, stock};
}

using Texts = std::vector<std::string>;

inline Texts stocksOf(const Database& database, const Selection& selection = {}) {
    Texts stocks;
    for (const Row& row : database.rows(selection)) stocks.push_back(row.text("Stock"));
    return stocks;
}

/// SQLite as any other tool would use it, past the layer under test.
class OtherTool {
public:
    explicit OtherTool(std::string_view path = salesPath) { sqlite3_open(nativePath(path).c_str(), &handle_); }
    ~OtherTool() { sqlite3_close(handle_); }
    OtherTool(const OtherTool&) = delete;
    OtherTool& operator=(const OtherTool&) = delete;

    /// Every value of the result, each followed by "|"; or the error.
    std::string run(const std::string& sql) {
        std::string result;
        const auto collect = [](void* text, int count, char** values, char**) {
            for (int i = 0; i < count; ++i)
                static_cast<std::string*>(text)->append(values[i] ? values[i] : "NULL") += '|';
            return 0;
        };
        return sqlite3_exec(handle_, sql.c_str(), collect, &result, nullptr) == SQLITE_OK ? result
                                                                                          : sqlite3_errmsg(handle_);
    }

private:
    sqlite3* handle_ = nullptr;
};

class SalesTest : public testing::Test {
protected:
    SalesTest() { createDatabase(salesPath, sales); }

    static Database open() { return Database(salesPath, sales); }

    static void add(const std::vector<Row>& rows) {
        Database database = open();
        database.batch([&] {
            for (const Row& row : rows) database.insert(row);
        });
    }

    /// Rows of about a kilobyte each.
    static std::vector<Row> bulkySales(const std::string& prefix, int count) {
        std::vector<Row> rows;
        for (int number = 0; number < count; ++number)
            rows.push_back(sale(prefix + std::to_string(number), "BULK").set("Notes", std::string(1000, 'x')));
        return rows;
    }

    ScratchOffice office;
};

}  // namespace office

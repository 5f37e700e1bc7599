#include "bench/report_floor.h"

#include <sqlite3.h>

#include <fstream>

#include "platform/files/file_system.h"
#include "platform/runtime/text.h"

namespace office::bench {
namespace {

constexpr char queryFile[] = "query.sql";
constexpr char whole[] = "WHOLE.MDB";
constexpr char tenth[] = "TENTH.MDB";

int noteQuery(unsigned /*event*/, void* /*context*/, void* /*statement*/, void* text) {
    const std::string_view query = static_cast<const char*>(text);
    if (contains(query, "ORDER BY")) std::ofstream(queryFile) << query << ";\n";
    return SQLITE_OK;
}

int watchConnection(sqlite3* connection, char** /*error*/, const sqlite3_api_routines* /*api*/) {
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, noteQuery, nullptr);
}

}  // namespace

Contenders reportAndDump(std::string_view path, void (*fill)(int rows), int rows, const Step& report,
                         const Step& prepare) {
    for (const auto& [file, count] : {std::pair(whole, rows), std::pair(tenth, rows / 10)}) {
        costOf([fill, count = count] { fill(count); });
        renameFile(path, file);
    }
    const auto reportOn = [=](const char* file) {
        renameFile(file, path);
        const Cost cost = costOf(report, [&prepare] {
            sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
            prepare();
        });
        renameFile(path, file);
        return cost;
    };
    return {.subject = [reportOn] { return reportOn(whole); },
            .floor =
                [] {
                    return costOf(Command{"sqlite3", "-bail", whole, std::string(".read ") + queryFile});
                },
            .tenth = [reportOn] { return reportOn(tenth); }};
}

}  // namespace office::bench

#include "orvlog/records/maintenance.h"

#include <algorithm>

#include "orvlog/records/log_table.h"
#include "orvlog/records/older_files.h"
#include "platform/files/file_system.h"
#include "platform/files/record_file.h"

namespace office::orvlog {
namespace {

using enum LogField;

constexpr std::size_t dealsPerBatch = 2000;

class Import {
public:
    explicit Import(const Progress& progress) : progress_(progress) {}

    void fromFixedRecords() {
        const RecordFile file(fixedRecordFile, legacyRecordLength, RecordFile::Access::Read);
        const std::size_t last = file.count();
        for (std::size_t next = 2; next <= last;) {
            const std::size_t lastOfBatch = std::min(last, next + dealsPerBatch);
            log_.batch([&] {
                for (; next <= lastOfBatch; ++next) addIfNew(readLegacyLogRec(file.read(next)));
            });
            progress_(lastOfBatch, last);
        }
        failures_.raiseLastFailure();
    }

    void fromPostFile() {
        auto file = ItemReader::open(postFile);
        while (!file.onlyBlankLinesLeft()) {
            log_.batch([&] {
                for (std::size_t count = 0; count < dealsPerBatch && !file.onlyBlankLinesLeft(); ++count)
                    failures_.attempt([&] { add(readPostedDeal(file)); });
            });
            progress_(file.position(), file.size());
        }
        failures_.raiseLastFailure();
        deleteFile(postFile);
    }

private:
    void addIfNew(const LogDeal& deal) {
        if (isMarkedDeleted(deal) || log_.count(Condition{nameOf(StkNbr), Is::Equal, deal[StkNbr]}) > 0) return;
        failures_.attempt([&] {
            add(deal);
            if (deal[DateSold].empty()) throw RuntimeError(ErrorCode::TypeMismatch, "the sale date of " + named(deal));
        });
    }

    void add(const LogDeal& deal) {
        if (const auto failure = failureOf([&] { log_.insert(logRow(deal)); }))
            throw RuntimeError(failure->number(), failure->description() + " (" + named(deal) + ")");
    }

    static std::string named(const LogDeal& deal) { return "stock # " + trim(deal[StkNbr]); }

    const Progress& progress_;
    Database log_{DbPath, logTable()};
    SkippedSteps failures_;
};

void purge(Date cutOff, const Progress& progress) {
    Database log(DbPath, logTable());
    const Condition soldBefore{nameOf(DateSold), Is::Less, cutOff};
    const std::size_t total = log.count(soldBefore);
    std::size_t done = 0;
    while (const std::size_t removed = log.remove(soldBefore, dealsPerBatch)) progress(done += removed, total);
}

/// A log without deals, as the one that a start makes where the log has gone, would leave none of the backup's.
bool wouldEmptyTheBackup() {
    if (!ExistFile(backupFile)) return false;
    bool noDeals = false;
    // A log that cannot be opened is for the copy to report.
    failureOf([&] { noDeals = Database(DbPath, logTable()).count() == 0; });
    return noDeals && !holdsNoRows(backupFile, logTable());
}

/// A log that cannot be read, or that holds no deals, does not take the place of the last backup, which may be the
/// only copy that can be read or that holds them.
void backUp() {
    if (wouldEmptyTheBackup()) {
        throw RuntimeError(static_cast<int>(ErrorCode::FileAlreadyExists),
                           "THE LOG HOLDS NO DEALS, SO NOTHING WAS CHANGED\rAND " + std::string(backupFile) +
                               " IS KEPT AS IT WAS.\rTO USE THE BACKUP, PUT IT IN THE\rPLACE OF " +
                               std::string(DbPath) + ".");
    }
    const auto failure = failureOf([] { SoleAccess(DbPath).copyTo(backupFile); });
    if (!failure) return;
    if (!failure->is(ErrorCode::DatabaseDamaged)) throw RuntimeError(*failure);
    throw RuntimeError(failure->number(), failure->description() +
                                              "\rTHE LOG CANNOT BE READ, SO NOTHING WAS CHANGED\r" + "AND " +
                                              backupFile + " IS KEPT AS IT WAS.\rHAVE " + std::string(DbPath) +
                                              " REPAIRED, OR PUT THE\rBACKUP IN ITS PLACE.");
}

}  // namespace

std::optional<OlderFile> findOlderFile() {
    if (ExistFile(fixedRecordFile)) return OlderFile::FixedRecords;
    if (ExistFile(postFile)) return OlderFile::Posted;
    return std::nullopt;
}

void ImportOrv(OlderFile file, const Progress& progress) {
    Import import(progress);
    if (file == OlderFile::FixedRecords) {
        import.fromFixedRecords();
    } else {
        import.fromPostFile();
    }
}

void rebuildLog(Date cutOff, const Progress& progress, const std::function<bool(const RuntimeError&)>& retry) {
    const std::function<void()> steps[] = {
        [] { makeFolder(backupFolder); },
        backUp,
        // Before the purge, which could not get through a damaged index.
        [] { SoleAccess(DbPath).repair(); },
        [&] { purge(cutOff, progress); },
        [] { SoleAccess(DbPath).copyTo(uncompactedFile); },
        [] { SoleAccess(DbPath).compact(); },
    };
    for (const auto& step : steps) {
        while (const auto failure = failureOf(step)) {
            if (!retry(*failure)) return;
        }
    }
}

}  // namespace office::orvlog

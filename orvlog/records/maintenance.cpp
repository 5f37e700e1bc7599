#include "orvlog/records/maintenance.h"

#include <algorithm>
#include <ranges>

#include "common/post_file.h"

#include "orvlog/records/log_table.h"
#include "orvlog/records/older_files.h"
#include "platform/files/claimed_file.h"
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

    /// Veq's rule: the file goes once every deal in it is logged, and a deal that is logged already as the file gives
    /// it was logged by an import that was cut short. Only a committed batch counts.
    void fromPostFile() {
        const std::string note = importPostFile(postFile, "DEAL", [&](ItemReader& file) {
            std::size_t read = 0;
            std::size_t stored = 0;
            while (!file.onlyBlankLinesLeft()) {
                std::size_t storedInBatch = 0;
                const bool committed = failures_.attempt([&] {
                    log_.batch([&] {
                        for (std::size_t count = 0; count < dealsPerBatch && !file.onlyBlankLinesLeft(); ++count) {
                            ++read;
                            if (failures_.attempt([&] { addPosted(readPostedDeal(file)); })) ++storedInBatch;
                        }
                    });
                });
                if (committed) stored += storedInBatch;
                progress_(file.position(), file.size());
            }
            return read - stored;
        });
        const auto& failure = failures_.lastFailure();
        if (failure && !note.empty()) throw RuntimeError(failure->number(), failure->description() + "\r\r" + note);
        failures_.raiseLastFailure();
        if (!note.empty()) throw RuntimeError(static_cast<int>(ErrorCode::FileAlreadyExists), note);
    }

private:
    void addIfNew(const LogDeal& deal) {
        if (isMarkedDeleted(deal) || log_.count(Condition{nameOf(StkNbr), Is::Equal, deal[StkNbr]}) > 0) return;
        failures_.attempt([&] {
            add(deal);
            if (deal[DateSold].empty()) throw RuntimeError(ErrorCode::TypeMismatch, "the sale date of " + named(deal));
        });
    }

    void addPosted(const LogDeal& deal) {
        const auto failure = failureOf([&] { add(deal); });
        if (!failure || (failure->is(ErrorCode::DuplicateKey) && isLogged(deal))) return;
        throw RuntimeError(*failure);
    }

    bool isLogged(const LogDeal& deal) const {
        const auto row = log_.find(Condition{nameOf(StkNbr), Is::Equal, deal[StkNbr]});
        const auto asPosted = [&](int field) {
            return row->text(nameOf(static_cast<LogField>(field))) == deal[static_cast<LogField>(field)];
        };
        return row && asPosted(static_cast<int>(LNKey)) &&
               std::ranges::all_of(std::views::iota(static_cast<int>(ByLName), static_cast<int>(Pack) + 1), asPosted);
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
    giveBackAbandonedClaims(postFile);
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

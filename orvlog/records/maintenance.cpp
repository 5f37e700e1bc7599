#include "orvlog/records/maintenance.h"

#include <algorithm>

#include "common/post_file.h"

#include "common/program.h"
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
        if (!row || !asPosted(static_cast<int>(LNKey))) return false;
        for (int field = static_cast<int>(ByLName); field <= static_cast<int>(Pack); ++field) {
            if (!asPosted(field)) return false;
        }
        return true;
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

void purge(Database& log, Date cutOff, const Progress& progress) {
    const Condition soldBefore{nameOf(DateSold), Is::Less, cutOff};
    const std::size_t total = log.count(soldBefore);
    std::size_t done = 0;
    while (const std::size_t removed = log.remove(soldBefore, dealsPerBatch)) progress(done += removed, total);
}

/// Nothing that a retry would mend: the log stays as it is until a file is moved.
RuntimeError noDealsToBackUp() {
    return RuntimeError(static_cast<int>(ErrorCode::FileAlreadyExists),
                        "THE LOG HOLDS NO DEALS, SO NOTHING WAS CHANGED\rAND " + std::string(backupFile) +
                            " IS KEPT AS IT WAS.\rTO USE THE BACKUP, PUT IT IN THE\rPLACE OF " + std::string(DbPath) +
                            ".");
}

RuntimeError logCannotBeRead(const RuntimeError& error) {
    if (!ExistFile(backupFile))
        return RuntimeError(error.number(), error.description() +
                                                "\rTHE LOG CANNOT BE READ, SO NOTHING WAS CHANGED.\r" + "HAVE " +
                                                DbPath + " REPAIRED.");
    return RuntimeError(error.number(), error.description() + "\rTHE LOG CANNOT BE READ, SO NOTHING WAS CHANGED\r" +
                                            "AND " + backupFile + " IS KEPT AS IT WAS.\rHAVE " + DbPath +
                                            " REPAIRED, OR PUT THE\rBACKUP IN ITS PLACE.");
}

/// The purge goes only with a backup taken under the same hold, so that every deal it removes is in the backup. A log
/// that cannot be read, or that holds no deals, does not take the place of the last backup, which may be the only copy
/// that can be read or that holds them: that raises `refusal`, which a retry would not mend.
void backUpAndPurge(SoleAccess& access, Date cutOff, const Progress& progress, std::optional<RuntimeError>& refusal) {
    bool backedUp = false;
    const auto failure = failureOf([&] {
        access.whileHolding(logTable(), [&](Database& log) {
            // The empty log that a start made where the log had gone, say, would leave none of the backup's deals.
            if (log.count() == 0 && ExistFile(backupFile) && !holdsNoRows(backupFile, logTable())) {
                refusal = noDealsToBackUp();
                return;
            }
            access.copyTo(backupFile);
            backedUp = true;
            // Before the purge, which could not get through a damaged index.
            access.repair();
            purge(log, cutOff, progress);
        });
    });
    if (failure && !backedUp && (failure->is(ErrorCode::DatabaseDamaged) || failure->is(ErrorCode::NotADatabase)))
        refusal = logCannotBeRead(*failure);
    if (refusal) throw RuntimeError(*refusal);
    if (failure) throw RuntimeError(*failure);
}

std::string whatItHolds(const KeptCopy& copy) {
    if (copy.rows) return copy.path + " HOLDS " + std::to_string(*copy.rows) + (*copy.rows == 1 ? " DEAL." : " DEALS.");
    if (copy.error->is(ErrorCode::DatabaseDamaged) || copy.error->is(ErrorCode::NotADatabase))
        return copy.path + " CANNOT BE READ:\rHAVE IT REPAIRED.";
    return copy.path + " CANNOT BE READ NOW:\rTRY AGAIN LATER.";
}

std::string logIsMissing(const std::vector<KeptCopy>& copies) {
    const bool one = copies.size() == 1;
    std::string words = "THE LOG " + std::string(DbPath) + " IS MISSING, SO NO NEW LOG\rWAS MADE BESIDE " +
                        (one ? "A COPY" : "THE COPIES") + " THAT MAY HOLD ITS DEALS:\r";
    for (const KeptCopy& copy : copies) words += whatItHolds(copy) + "\r";
    return words + "TO USE THE DEALS, PUT " + (one ? "THAT FILE" : "ONE OF THESE FILES") + " IN THE\rLOG'S PLACE. " +
           "TO START AN EMPTY LOG, MOVE " + (one ? "IT" : "THEM") + "\rTO ANOTHER FOLDER. THEN START " +
           std::string(programName(Program::Orvlog)) + " AGAIN.";
}

}  // namespace

Messages makeMissingLog() {
    const auto copies = copiesThatMayHoldRows({backupFile, uncompactedFile}, logTable());
    if (!copies.empty()) return {{logIsMissing(copies), "MAIN", Icon::Critical}};
    if (const auto failure = failureOf([] { MakeDBFile(DbPath); })) return {errorMessage("MAKE DB FILE", *failure)};
    return {};
}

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
    // Held from the backup to the last step, and let go only while the user is asked.
    std::optional<SoleAccess> log;
    const auto held = [&]() -> SoleAccess& { return log ? *log : log.emplace(DbPath); };
    std::optional<RuntimeError> refusal;
    const std::function<void()> steps[] = {
        [] { makeFolder(backupFolder); },
        [&] { backUpAndPurge(held(), cutOff, progress, refusal); },
        [&] { held().copyTo(uncompactedFile); },
        [&] { held().compact(); },
    };
    for (const auto& step : steps) {
        while (const auto failure = failureOf(step)) {
            log.reset();
            if (refusal) throw RuntimeError(*refusal);
            if (!retry(*failure)) return;
        }
    }
}

}  // namespace office::orvlog

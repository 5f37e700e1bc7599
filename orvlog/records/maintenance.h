#pragma once

// The two commands that work on the log as a whole. Both write in batches, between which other programs get their turn.

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/message.h"
#include "platform/runtime/progress.h"

namespace office::orvlog {

enum class OlderFile { FixedRecords, Posted };

/// The fixed-record file wins when both are there.
std::optional<OlderFile> findOlderFile();

/// Adds the file's deals to the log, going on past a deal that is refused, and raises the last failure at the end.
/// The fixed-record file stays, and deals of it that are logged already are passed over. The post file is deleted, but
/// only when all of it is in the log (a deal logged already as the file gives it counts), and never what was written to
/// it meanwhile; a post file that is kept is named in the error that this raises.
void ImportOrv(OlderFile file, const Progress& progress);

inline constexpr char backupFolder[] = ".\\Backup";
inline constexpr char backupFile[] = ".\\Backup\\ORVLOG.mdb";
/// The log as it was after the purge, before it was compacted.
inline constexpr char uncompactedFile[] = ".\\ORV_OLD.mdb";

/// Backs the log up, repairs it, deletes the deals sold before `cutOff` and compacts it; undated deals stay. Nobody may
/// have the log open, this program included, and from the backup to the last step nobody can. A step that fails is
/// tried again for as long as `retry` says so, and no later step runs without it; the log is let go meanwhile, and
/// the purge is tried again only with a backup taken anew. The log keeps its name throughout. Raises, having changed
/// nothing, where the log may not take the backup's place: it holds no deals where the backup may, or it cannot be
/// read.
void rebuildLog(Date cutOff, const Progress& progress, const std::function<bool(const RuntimeError&)>& retry);

/// Makes the log where it has gone, but not beside its backup or the rebuild's copy where either may hold deals, which
/// a new log would replace at the next rebuild: then it makes nothing and answers what to tell the user, as it does of
/// a failure.
Messages makeMissingLog();

}  // namespace office::orvlog

#include "common/post_file.h"

#include <optional>

#include "platform/files/claimed_file.h"
#include "platform/files/paths.h"

namespace office {
namespace {

/// "1 VEHICLE", "2 VEHICLES".
std::string countOf(std::size_t count, std::string_view record) {
    return std::to_string(count) + ' ' + std::string(record) + (count == 1 ? "" : "S");
}

/// Why the file was kept, where, and how to go on: `again` where it kept its name.
std::string keptNote(std::string_view path, std::string_view keptAs, std::string_view reason,
                     std::string_view again = {}) {
    const std::string name = fileNameOf(path);
    if (keptAs == path)
        return name + " WAS KEPT: " + std::string(reason) + (again.empty() ? "" : "\r") + std::string(again);
    const std::string kept = fileNameOf(keptAs);
    return name + " WAS KEPT AS " + kept + ": " + std::string(reason) + "\rA NEW " + name +
           " WAS WRITTEN MEANWHILE. IMPORT IT, THEN\rRENAME " + kept + " TO " + name + " AND IMPORT AGAIN.";
}

/// The file of an import that was cut short, given back once the name is free, so that what it did not store is seen.
std::string abandonedClaimNote(std::string_view path) {
    if (!giveBackAbandonedClaims(path)) return "";
    const std::string name = fileNameOf(path);
    return "AN EARLIER IMPORT OF " + name + " WAS CUT SHORT,\rAND ITS FILE IS " + name +
           " AGAIN.\rIMPORT AGAIN TO STORE WHAT IT DID NOT.";
}

}  // namespace

std::string importPostFile(std::string_view path, std::string_view record, const PostFileStore& store) {
    const std::string name = fileNameOf(path);
    std::optional<ClaimedFile> claim;
    if (const auto failure = failureOf([&] { claim.emplace(path); })) {
        if (!failure->is(ErrorCode::FileNotFound) && !failure->is(ErrorCode::FileAlreadyOpen))
            throw RuntimeError(failure->number(), failure->description() + "\rSO NOTHING WAS IMPORTED.");
        return "ANOTHER USER IS IMPORTING OR HAS IMPORTED " + name + ",\rSO THIS IMPORT ADDED NOTHING.";
    }

    if (const std::size_t unstored = store(claim->reader()))
        return keptNote(path, claim->giveBack(), countOf(unstored, record) + " COULD NOT BE STORED.");

    std::optional<std::string> keptAs;
    if (const auto failure = failureOf([&] { keptAs = claim->remove(); })) {
        if (claim->removed()) {
            return "MORE WAS WRITTEN TO " + name + " AS IT WAS REMOVED, AND IT\rCOULD NOT BE KEPT (" +
                   failure->description() + ").";
        }
        return "EVERY " + std::string(record) + " IN " + name + " WAS STORED, BUT THE FILE\rCOULD NOT BE REMOVED (" +
               failure->description() + ").\rTHE NEXT IMPORT REMOVES IT.";
    }
    if (keptAs) {
        return keptNote(path, *keptAs, "MORE WAS WRITTEN TO IT\rDURING THE IMPORT.", "IMPORT AGAIN TO STORE THE REST.");
    }
    return abandonedClaimNote(path);
}

}  // namespace office

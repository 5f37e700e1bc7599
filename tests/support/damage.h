#pragma once

#include <functional>
#include <string_view>

namespace office {

enum class FileShape {
    Items,  ///< Bytes and items come and go.
    Fixed,  ///< Records or pages: bytes are overwritten in place, since a shift would only spoil all that follows.
};

/// Runs `use` with the file emptied, cut short, huge, random and mutated in turn, and then puts the sound one back.
/// `use` may raise a run-time error, but no internal one.
///
/// The damage is seeded, and so the same in each run. For a longer search, set OFFICE_DAMAGE_ROUNDS to the number of
/// mutations and OFFICE_DAMAGE_SEED to the first one's seed; each is then named on the error output before it is tried.
/// OFFICE_DAMAGE_SIZE says how many bytes count as huge.
void withEachDamage(std::string_view path, const std::function<void()>& use, FileShape shape = FileShape::Items);

}  // namespace office

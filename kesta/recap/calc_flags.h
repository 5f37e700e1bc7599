#pragma once

#include <string_view>

#include "kesta/foundation/deal_blocks.h"

namespace office::kesta {

/// The amounts that have a "Calc" box, by their position in CalcFlags.
enum class CalcFlag { Comm1 = 1, Comm2, ASMComm, FinRes };

/// The flag's digit; 0 where the text is too short or holds something else.
inline int GetCalcFlag(CalcFlag flag, std::string_view flags) {
    return toInteger(Val(mid(flags, static_cast<std::size_t>(flag), 1)));
}

/// Whether the recap computes the amount; otherwise the typed one stands.
inline bool isComputed(CalcFlag flag, const RecapFigures& recap) {
    return GetCalcFlag(flag, recap.CalcFlags) == 1;
}

}  // namespace office::kesta

#pragma once

#include <string_view>

namespace office {

/// Whose habits a shared helper follows, where the programs differ.
enum class Program { Kesta, Dornel, Veq, Orvlog };

constexpr std::string_view programName(Program program) {
    constexpr std::string_view names[] = {"Kesta", "Dornel", "Veq", "Orvlog"};
    return names[static_cast<int>(program)];
}

/// The two record keepers differ from the deal desk and its editor in the same small ways.
constexpr bool keepsRecords(Program program) {
    return program == Program::Veq || program == Program::Orvlog;
}

}  // namespace office

#pragma once

namespace office {

/// Whose habits a shared helper follows, where the programs differ.
enum class Program { Kesta, Dornel, Veq, Orvlog };

/// The two record keepers differ from the deal desk and its editor in the same small ways.
constexpr bool keepsRecords(Program program) {
    return program == Program::Veq || program == Program::Orvlog;
}

}  // namespace office
